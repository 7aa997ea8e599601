#include "view/view_dialog.h"

#include "app/main_dialog.h"
#include "platform/canvas_widget.h"
#include "platform/canvas_window.h"
#include "platform/colors.h"
#include "platform/dialog_template.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/text_advances.h"
#include "platform/text_box.h"
#include "res/templates.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <vector>

namespace hueloom {
namespace {

constexpr int kLinesRead = 14;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kCaptionFirstColor = 0x649600;  // RGB(0, 150, 100)
constexpr COLORREF kCaptionSecondColor = 0xFF0000; // RGB(0, 0, 255)

COLORREF MenuColorRef() {
    const QColor menu = MenuColor();
    return ToColorRef(Rgb{static_cast<std::uint8_t>(menu.red()),
                          static_cast<std::uint8_t>(menu.green()),
                          static_cast<std::uint8_t>(menu.blue())});
}

// A displayed line as UTF-8 for the engine. The HTML goes to the clipboard as
// text, which a NUL would cut short for most programs that paste it, and UTF-8
// has no form for half a surrogate pair (Qt would write '?'); each becomes
// U+FFFD, the usual stand-in, so every character still gets its element.
QByteArray ClipboardSafeUtf8(QString line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate() || c.isNull()) {
            line[i] = QChar::ReplacementCharacter;
        }
    }
    return line.toUtf8();
}

QString Utf8Text(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

CViewDialog::CViewDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    CanvasClient client = SetUpCanvasClient(this, kViewTemplate);
    m_canvas = std::move(client.canvas);
    m_clientArea = client.area;

    auto* ok = Control<QPushButton>(m_clientArea, 1);
    ok->setDefault(true);
    connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    OnInitDialog();
    ok->setFocus();
}

CViewDialog::~CViewDialog() = default;

void CViewDialog::OnInitDialog() {
    m_html.clear();
    m_clientRect = QRect(QPoint(0, 0), ClientSize(kViewTemplate));
    DrawFrame();
    bool copied = false;
    bool overTheLimit = false;
    const int selected = g_mainDialog->m_directionList->currentIndex();
    if (selected >= 0 && selected <= 3) {
        const LengthPlan plan = g_mainDialog->PlanLength();
        overTheLimit = !plan.Copies();
        copied = GenerateAndCopy(static_cast<GradientDirection>(selected), plan);
    }
    DrawCaption(copied, overTheLimit);
}

void CViewDialog::DrawFrame() {
    // Right and bottom are exclusive, as the client rectangle's are.
    const int right = m_clientRect.width();
    const int bottom = m_clientRect.height();
    m_canvas->Rectangle(5, 5, right - 5, bottom - 65, kWhite,
                        ToColorRef(g_mainDialog->m_backgroundColor));
}

// The caption says that the HTML was copied only when it was; a run with
// nothing to copy leaves the clipboard as it was and says so, since pasting
// stale contents after a false claim would surprise the user. So does a run
// whose output cannot fit the user's limit.
void CViewDialog::DrawCaption(bool copied, bool overTheLimit) {
    const QFont font = FixedFont();
    const QFontMetrics metrics(font);
    const QString first = QStringLiteral("HTML");
    const QString second =
        copied         ? tr(" code has been copied to the Clipboard!")
        : overTheLimit ? tr("Over the length limit: Clipboard unchanged.")
                       : tr("Nothing to copy: the Clipboard is unchanged.");
    const QString full = copied ? first + second : second;
    // The division truncates toward zero, so a caption wider than the window
    // starts further left by one pixel less than a floor would put it.
    const int x = (m_clientRect.width() - metrics.horizontalAdvance(full)) / 2;
    const int y = m_clientRect.height() - 55;
    const COLORREF menu = MenuColorRef();
    if (copied) {
        m_canvas->TextCells(x, y, first, font, kCaptionFirstColor, menu);
        m_canvas->TextCells(x + metrics.horizontalAdvance(first), y, second, font,
                            kCaptionSecondColor, menu);
    } else {
        m_canvas->TextCells(x, y, second, font, kCaptionSecondColor, menu);
    }
}

TextBlock CViewDialog::ReadBlock(const TextBox& textBox) {
    std::vector<QByteArray> utf8;
    utf8.reserve(kLinesRead);
    for (int line = 0; line < kLinesRead; ++line) {
        utf8.push_back(ClipboardSafeUtf8(textBox.DisplayedLine(line)));
    }
    std::vector<std::string_view> lines;
    lines.reserve(utf8.size());
    for (const QByteArray& line : utf8) {
        lines.emplace_back(line.constData(), line.size());
    }
    return TextBlock::FromLines(lines);
}

// The preview shows what is copied, fitted into the limit when it is; what
// cannot fit is shown unfitted and not copied.
bool CViewDialog::GenerateAndCopy(GradientDirection direction, const LengthPlan& plan) {
    const QFont font = FixedFont();
    TextAdvances advances(font);
    PreviewMetrics previewMetrics;
    previewMetrics.lineAdvance = QFontMetrics(font).lineSpacing();
    previewMetrics.charWidth = [&advances](std::string_view character) {
        return advances.Of(Utf8Text(character));
    };
    const TextBlock block = ReadBlock(*g_mainDialog->m_textBox);
    GradientResult result =
        GenerateGradient(block, g_mainDialog->m_firstColor, g_mainDialog->m_lastColor, direction,
                         previewMetrics, plan.savings);
    std::vector<Canvas::TextCell> cells;
    cells.reserve(result.glyphs.size());
    for (const PreviewGlyph& glyph : result.glyphs) {
        cells.push_back({glyph.x, glyph.y, Utf8Text(glyph.character), ToColorRef(glyph.color)});
    }
    m_canvas->TextCells(cells, font, ToColorRef(g_mainDialog->m_backgroundColor));
    m_html = plan.Copies() ? std::move(result.html) : std::string();
    if (m_html.empty()) {
        return false;
    }
    g_mainDialog->services().SetClipboardText(
        QString::fromUtf8(m_html.data(), static_cast<qsizetype>(m_html.size())));
    return true;
}

} // namespace hueloom
