#pragma once

#include "core/color_space.h"
#include "core/rgb.h"

#include <QDialog>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace hueloom {

class HexField;

// "Colors...": the gradient's stops in order, from the First color to the
// Last color. It stays open beside the main window and edits the stops live:
// every change the user makes here is sent at once as StopsEdited, and the
// window sends its own changes back with SetGradient.
class ColorStopsDialog : public QDialog {
    Q_OBJECT

public:
    // The strip's size in pixels: wide enough to show sixteen stops apart.
    static constexpr int kStripWidth = 256;
    static constexpr int kStripHeight = 16;

    explicit ColorStopsDialog(QWidget* parent);

    // Shows `stops` (2 to 16) in `space`, mirrored or not; raises no StopsEdited.
    void SetGradient(const std::vector<Rgb>& stops, ColorSpace space, bool mirror);
    const std::vector<Rgb>& Stops() const { return m_stops; }

signals:
    void StopsEdited(const std::vector<Rgb>& stops);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void OnRowChanged();
    void OnHexEdited();
    void OnChoose();
    void OnAdd();
    void OnRemove();
    void OnMove(int by);
    // Fills the list and the strip from m_stops and selects `row`.
    void ShowStops(int row);
    void ShowSelectedInField();
    void DrawStrip();
    void Edited();
    int Row() const;

    std::vector<Rgb> m_stops;
    ColorSpace m_space = ColorSpace::Rgb;
    bool m_mirror = false;
    QListWidget* m_list = nullptr;
    QLabel* m_listLabel = nullptr;
    QLabel* m_hexLabel = nullptr;
    HexField* m_hex = nullptr;
    QPushButton* m_choose = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QPushButton* m_close = nullptr;
    QLabel* m_strip = nullptr;
};

} // namespace hueloom
