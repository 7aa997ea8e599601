#pragma once

#include "core/gradient.h"
#include "platform/canvas.h"

#include <QDialog>
#include <memory>
#include <string>

namespace hueloom {

class CanvasWidget;
class TextBox;

// The window that one Start opens. Everything happens while it initialises:
// it reads the main window, generates the HTML, draws the preview into its
// canvas and puts the HTML on the clipboard. Afterwards painting only copies
// the canvas, until OK closes it.
class CViewDialog : public QDialog {
    Q_OBJECT

public:
    explicit CViewDialog(QWidget* parent);
    ~CViewDialog() override;

    const Canvas& canvas() const { return *m_canvas; }
    CanvasWidget* clientArea() const { return m_clientArea; }
    const std::string& html() const { return m_html; }

    // Lines 0 to 13 as the text box displays them, at most 47 characters each.
    static TextBlock ReadBlock(const TextBox& textBox);

private:
    void OnInitDialog();
    void DrawFrame();
    bool GenerateAndCopy(GradientDirection direction, const LengthPlan& plan);
    void DrawCaption(bool copied, bool overTheLimit);

    std::unique_ptr<Canvas> m_canvas;
    CanvasWidget* m_clientArea = nullptr;
    std::string m_html;
    QRect m_clientRect;
};

} // namespace hueloom
