#pragma once

#include "core/gradient.h"
#include "platform/canvas.h"

#include <QDialog>
#include <memory>
#include <string>

namespace hueloom {

class CanvasWidget;
class Services;

// The window that one Start opens. Everything happens while it initialises:
// it generates the HTML of the request it is given (fitted into its length
// limit when the request asks for that), draws the preview into its canvas,
// with the frame filled in `background`, and puts the HTML on the clipboard.
// Afterwards painting only copies the canvas, until OK closes it.
class CViewDialog : public QDialog {
    Q_OBJECT

public:
    // With `pictureCopy`, a PNG of the text as the preview draws it goes there
    // too, for places that take pictures but no markup.
    // With `formattedCopy`, an HTML output also goes on the clipboard as
    // formatted text.
    CViewDialog(const GradientRequest& request, Rgb background, Services& services, QWidget* parent,
                bool formattedCopy = false, bool pictureCopy = false);
    ~CViewDialog() override;

    const Canvas& canvas() const { return *m_canvas; }
    CanvasWidget* clientArea() const { return m_clientArea; }
    const std::string& html() const { return m_html; }

private:
    void OnInitDialog();
    void DrawFrame();
    bool GenerateAndCopy();
    void DrawCaption(bool copied);
    static QStringList CaptionPieces(OutputFormatId format);
    QString CopiedPiece(const QStringList& pieces) const;

    // The request as fitted; the glyphs of a run point into its text, so the
    // view keeps it.
    const LengthPlan m_plan;
    const Rgb m_background;
    Services& m_services;
    const bool m_formattedCopy;
    const bool m_pictureCopy;
    std::unique_ptr<Canvas> m_canvas;
    CanvasWidget* m_clientArea = nullptr;
    std::string m_html;
    QRect m_clientRect;
};

} // namespace hueloom
