/*
 * Edits a list of gradient stops live, with m_stops as the one source that the list rows, the hex
 * field and the preview strip are drawn from. Adding, removing and moving change m_stops, rebuild
 * the view through ShowStops and then emit StopsEdited, while typing a hex value updates just the
 * selected row before emitting. Colours and settings coming from outside enter through
 * SetGradient, which redraws with the widgets' signals blocked and so emits nothing. Much of the
 * code indexes m_stops with Row(), so the vector must never be empty.
 */
#include "app/color_stops_dialog.h"

#include "core/stop_gradient.h"
#include "platform/color_ref.h"
#include "platform/colors.h"
#include "platform/hex_field.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace hueloom {
namespace {

QIcon Swatch(Rgb color) {
    QPixmap square(16, 16);
    square.fill(ToQColor(ToColorRef(color)));
    return QIcon(square);
}

// Rows count from one, so index 0 reads "1." followed by its hex text.
QString RowText(std::size_t index, Rgb color) {
    return QStringLiteral("%1. %2").arg(index + 1).arg(HexText(color));
}

} // namespace

// m_stops starts with two elements because the ShowStops call at the end already reads the
// selected stop, which an empty vector could not supply.
ColorStopsDialog::ColorStopsDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_stops(2) {
    m_listLabel = new QLabel(this);
    m_list = new QListWidget(this);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listLabel->setBuddy(m_list);
    m_hexLabel = new QLabel(this);
    m_hex = new HexField(this);
    m_hex->setFixedHeight(m_hex->fontMetrics().height() + 8);
    m_hexLabel->setBuddy(m_hex);
    m_choose = new QPushButton(this);
    m_add = new QPushButton(this);
    m_remove = new QPushButton(this);
    m_up = new QPushButton(this);
    m_down = new QPushButton(this);
    m_strip = new QLabel(this);
    m_strip->setFixedSize(kStripWidth, kStripHeight);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_close = buttons->button(QDialogButtonBox::Close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_listLabel);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_list, 1);
    auto* listButtons = new QVBoxLayout;
    for (QPushButton* button : {m_add, m_remove, m_up, m_down}) {
        listButtons->addWidget(button);
    }
    listButtons->addStretch(1);
    listRow->addLayout(listButtons);
    layout->addLayout(listRow);
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(m_hexLabel);
    editRow->addWidget(m_hex);
    editRow->addWidget(m_choose);
    editRow->addStretch(1);
    layout->addLayout(editRow);
    layout->addWidget(m_strip);
    layout->addWidget(buttons);
    // The dialog keeps to the layout's size hint, so it cannot be resized by hand but follows when
    // translated texts change width.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_list, &QListWidget::currentRowChanged, this, &ColorStopsDialog::OnRowChanged);
    connect(m_hex, &QPlainTextEdit::textChanged, this, &ColorStopsDialog::OnHexEdited);
    connect(m_choose, &QAbstractButton::clicked, this, &ColorStopsDialog::OnChoose);
    connect(m_add, &QAbstractButton::clicked, this, &ColorStopsDialog::OnAdd);
    connect(m_remove, &QAbstractButton::clicked, this, &ColorStopsDialog::OnRemove);
    connect(m_up, &QAbstractButton::clicked, this, [this] { OnMove(-1); });
    connect(m_down, &QAbstractButton::clicked, this, [this] { OnMove(1); });
    // The Close button has the reject role. Every edit has already been sent by then, so closing
    // undoes nothing.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    retranslateUi();
    ShowStops(0);
    m_list->setFocus();
}

// Runs again on each language change, so it may only set texts; every widget, m_close included,
// must exist before the first call.
void ColorStopsDialog::retranslateUi() {
    setWindowTitle(tr("Colors"));
    //: Above the list of the gradient's colours.
    m_listLabel->setText(tr("&Colors, from the first to the last:"));
    m_list->setAccessibleName(tr("Colors, from the first to the last"));
    //: Beside the hex field of the colour selected in the list.
    m_hexLabel->setText(tr("&Hex:"));
    m_choose->setText(tr("Ch&oose..."));
    m_choose->setAccessibleDescription(tr("Opens a color dialog that can pick from the screen"));
    m_add->setText(tr("&Add"));
    m_remove->setText(tr("&Remove"));
    m_up->setText(tr("Move &up"));
    m_down->setText(tr("Move &down"));
    m_close->setText(tr("Close"));
    m_strip->setAccessibleName(tr("The gradient as it will be"));
}

void ColorStopsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
    QDialog::changeEvent(event);
}

void ColorStopsDialog::SetGradient(const std::vector<Rgb>& stops, ColorSpace space, bool mirror) {
    // A receiver may answer StopsEdited by sending the same stops back. That echo ends here, so
    // the list is not rebuilt while the user types.
    if (stops == m_stops && space == m_space && mirror == m_mirror) {
        return;
    }
    m_space = space;
    m_mirror = mirror;
    if (stops != m_stops) {
        m_stops = stops;
        // The selection stays on its row where it can: with row 4 selected and three new stops,
        // min(4, 2) selects row 2. An empty `stops` would leave no row to read.
        ShowStops(std::min(Row(), static_cast<int>(m_stops.size()) - 1));
    } else {
        DrawStrip();
    }
}

int ColorStopsDialog::Row() const {
    // currentRow() is -1 when nothing is selected; callers use the result as an index, so that
    // becomes 0.
    return std::max(0, m_list->currentRow());
}

void ColorStopsDialog::ShowStops(int row) {
    {
        // Clearing and refilling would raise currentRowChanged against a half-built list. The
        // inner scope lifts the block before the single explicit OnRowChanged below.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        for (std::size_t i = 0; i < m_stops.size(); ++i) {
            m_list->addItem(new QListWidgetItem(Swatch(m_stops[i]), RowText(i, m_stops[i])));
        }
        m_list->setCurrentRow(row);
    }
    OnRowChanged();
    DrawStrip();
}

// Which buttons can act depends on where the selected stop stands.
void ColorStopsDialog::OnRowChanged() {
    const int row = Row();
    const auto count = m_stops.size();
    m_add->setEnabled(count < kMaxStops);
    m_remove->setEnabled(count > kMinStops);
    m_up->setEnabled(row > 0);
    // Adding to the row avoids unsigned subtraction: row 1 of two stops gives 2 < 2, so the last
    // stop cannot move down.
    m_down->setEnabled(static_cast<std::size_t>(row) + 1 < count);
    ShowSelectedInField();
}

// The field keeps the text as typed while it stands for the stop's colour, as
// the main window's fields do; only a colour set elsewhere rewrites it.
void ColorStopsDialog::ShowSelectedInField() {
    const Rgb color = m_stops[static_cast<std::size_t>(Row())];
    // An empty field is filled even if its Color() happens to equal the stop's colour.
    if (m_hex->Color() != color || m_hex->Text().isEmpty()) {
        // Without the block, merely selecting a row would run OnHexEdited and report an edit.
        const QSignalBlocker quiet(m_hex);
        m_hex->SetText(HexText(color));
    }
    m_hex->setAccessibleName(tr("Hex of color %1").arg(Row() + 1));
    m_choose->setAccessibleName(tr("Choose color %1").arg(Row() + 1));
}

void ColorStopsDialog::OnHexEdited() {
    const auto row = static_cast<std::size_t>(Row());
    // Only this row is changed, in place, so the selection and the typed text stay as they are.
    // The signal goes out last, once row and strip match m_stops.
    m_stops[row] = m_hex->Color();
    QListWidgetItem* item = m_list->item(static_cast<int>(row));
    item->setText(RowText(row, m_stops[row]));
    item->setIcon(Swatch(m_stops[row]));
    DrawStrip();
    emit StopsEdited(m_stops);
}

// Qt's own dialog, never the desktop's, since only Qt's has "Pick Screen Color".
void ColorStopsDialog::OnChoose() {
    const auto row = static_cast<std::size_t>(Row());
    const Rgb old = m_stops[row];
    QColorDialog dialog(ToQColor(ToColorRef(old)), this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(tr("Color %1").arg(row + 1));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QColor chosen = dialog.selectedColor();
    // Writing the field raises textChanged, and OnHexEdited then stores the colour, redraws and
    // emits; m_stops is not touched here.
    m_hex->SetText(
        HexText({static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                 static_cast<std::uint8_t>(chosen.blue())}));
}

// The new stop goes after the selected one (before it, when that is the last)
// and takes the colour the gradient has at the new stop's place, so that the
// gradient looks as it did until the user edits it.
void ColorStopsDialog::OnAdd() {
    if (m_stops.size() >= kMaxStops) {
        return;
    }
    const int row = Row();
    // With three stops, row 0 gives place 1, and row 2, the last, gives place 2, which pushes the
    // old last stop to 3. The place is never 0, so both end colours stay at the ends.
    const int place = static_cast<std::size_t>(row) + 1 < m_stops.size() ? row + 1 : row;
    const int span = static_cast<int>(m_stops.size());
    // The old count equals the new count less one, so `place` is the new stop's position along the
    // span: with two stops, place 1 of span 2 is the midpoint. Mirroring is off because places run
    // once from first to last.
    const Rgb color = StopGradient(m_stops, m_space, false, span).At(place);
    m_stops.insert(m_stops.begin() + place, color);
    ShowStops(place);
    Edited();
}

void ColorStopsDialog::OnRemove() {
    if (m_stops.size() <= kMinStops) {
        return;
    }
    const int row = Row();
    m_stops.erase(m_stops.begin() + row);
    // Selects the stop that moved into the gap, or the new last one: removing row 3 of four gives
    // min(3, 2) = 2.
    ShowStops(std::min(row, static_cast<int>(m_stops.size()) - 1));
    Edited();
}

void ColorStopsDialog::OnMove(int by) {
    const int row = Row();
    const int other = row + by;
    if (other < 0 || other >= static_cast<int>(m_stops.size())) {
        return;
    }
    std::swap(m_stops[static_cast<std::size_t>(row)], m_stops[static_cast<std::size_t>(other)]);
    // The selection follows the moved stop, so repeated presses carry it further.
    ShowStops(other);
    Edited();
}

// Called after ShowStops, so a receiver that calls SetGradient straight back finds the dialog
// already up to date.
void ColorStopsDialog::Edited() {
    emit StopsEdited(m_stops);
}

// Pixel x shows position x of a span one pixel short of the strip's width.
void ColorStopsDialog::DrawStrip() {
    QImage image(kStripWidth, kStripHeight, QImage::Format_RGB32);
    // With a width of 256 the span is 255, so columns 0 to 255 reach both ends of the gradient
    // exactly.
    const StopGradient gradient(m_stops, m_space, m_mirror, kStripWidth - 1);
    for (int x = 0; x < kStripWidth; ++x) {
        const Rgb color = gradient.At(x);
        const QRgb pixel = qRgb(color.red, color.green, color.blue);
        for (int y = 0; y < kStripHeight; ++y) {
            image.setPixel(x, y, pixel);
        }
    }
    m_strip->setPixmap(QPixmap::fromImage(image));
}

} // namespace hueloom
