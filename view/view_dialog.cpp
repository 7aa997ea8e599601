#include "view/view_dialog.h"

#include "core/html_page.h"
#include "core/legibility.h"
#include "platform/canvas_widget.h"
#include "platform/canvas_window.h"
#include "platform/closing_key_guard.h"
#include "platform/color_ref.h"
#include "platform/colors.h"
#include "platform/dialog_template.h"
#include "platform/fonts.h"
#include "platform/glyph_drawing.h"
#include "platform/number_texts.h"
#include "platform/picture.h"
#include "platform/services.h"
#include "res/templates.h"

#include <QFontMetrics>
#include <QPushButton>

namespace hueloom {
namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kCaptionFirstColor = 0x649600;  // RGB(0, 150, 100)
constexpr COLORREF kCaptionSecondColor = 0xFF0000; // RGB(0, 0, 255)

COLORREF MenuColorRef() {
    const QColor menu = MenuColor();
    return ToColorRef(Rgb{static_cast<std::uint8_t>(menu.red()),
                          static_cast<std::uint8_t>(menu.green()),
                          static_cast<std::uint8_t>(menu.blue())});
}

QString Utf8Text(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

CViewDialog::CViewDialog(const GradientRequest& request, Rgb background, Services& services,
                         QWidget* parent, bool formattedCopy, bool pictureCopy,
                         std::optional<double> markBelow)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_plan(PlanLength(request)), m_background(background), m_services(services),
      m_formattedCopy(formattedCopy), m_pictureCopy(pictureCopy), m_markBelow(markBelow) {
    CanvasClient client = SetUpCanvasClient(this, kViewTemplate);
    m_canvas = std::move(client.canvas);
    m_clientArea = client.area;
    // The Enter or Esc that closes the view must not go on to the main
    // window, where it would end the program.
    new ClosingKeyGuard(this);

    auto* ok = Control<QPushButton>(m_clientArea, kOkButton);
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
    DrawCaption(GenerateAndCopy());
}

void CViewDialog::DrawFrame() {
    // Right and bottom are exclusive, as the client rectangle's are.
    const int right = m_clientRect.width();
    const int bottom = m_clientRect.height();
    m_canvas->Rectangle(5, 5, right - 5, bottom - 65, kWhite, ToColorRef(m_background));
}

// The caption's pieces for what was copied, from the format's row: its name,
// the rest, and the rest for a copy over the length limit (%1 how many over,
// %2 the limit).
QStringList CViewDialog::CaptionPieces(OutputFormatId format) {
    const OutputFormatInfo& row = InfoOf(format);
    Q_ASSERT(row.captionName != nullptr);
    return {tr(row.captionName), tr(row.captionRest),
            tr(row.captionOver.source, row.captionOver.comment)};
}

// What the caption says after the format's name: that the output was copied,
// and by how much it is over the limit where it is (without Fit).
QString CViewDialog::CopiedPiece(const QStringList& pieces) const {
    const std::optional<std::size_t> limit = m_plan.request.savings.limit;
    if (!limit || m_plan.length <= *limit) {
        return pieces.at(1);
    }
    return pieces.at(2).arg(NumberTexts::Number(m_plan.length - *limit),
                            NumberTexts::Number(*limit));
}

// The caption says that the output was copied only when it was; a run with
// nothing to copy leaves the clipboard as it was and says so, since pasting
// stale contents after a false claim would surprise the user. So does a run
// whose output cannot fit the user's limit.
void CViewDialog::DrawCaption(bool copied) {
    const QFont font = FixedFont();
    const QFontMetrics metrics(font);
    const QStringList pieces = CaptionPieces(m_plan.request.format);
    const QString first = pieces.at(0);
    const QString second = copied ? CopiedPiece(pieces)
                           //: The view's caption when the text box is empty.
                           : m_plan.Copies() ? tr("Nothing to copy: the Clipboard is unchanged.")
                                             //: The view's caption when even one colour for
                                             //: the whole text is over the length limit.
                                             : tr("Over the length limit: Clipboard unchanged.");
    const QString full = copied ? first + second : second;
    // The caption is drawn into the picture; a screen reader reads it here.
    //: Accessible name of the view's picture of the coloured text.
    m_clientArea->setAccessibleName(tr("Preview"));
    m_clientArea->setAccessibleDescription(full);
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

// A line under each hard-to-read character, one pixel below its baseline, in
// black or white, whichever stands out more on the background.
void CViewDialog::MarkHardToRead(const std::vector<PreviewGlyph>& glyphs, const QFont& font) {
    if (!m_markBelow) {
        return;
    }
    const QFontMetrics metrics(font);
    constexpr Rgb kBlackInk{0, 0, 0};
    constexpr Rgb kWhiteInk{0xFF, 0xFF, 0xFF};
    const COLORREF pen =
        ToColorRef(ContrastRatio(kBlackInk, m_background) >= ContrastRatio(kWhiteInk, m_background)
                       ? kBlackInk
                       : kWhiteInk);
    for (const PreviewGlyph& glyph : glyphs) {
        if (!ShowsInk(glyph.character) ||
            ContrastRatio(glyph.color, m_background) >= *m_markBelow) {
            continue;
        }
        const int y = glyph.y + metrics.ascent() + 1;
        m_canvas->Line(glyph.x, y, glyph.x + metrics.horizontalAdvance(Utf8Text(glyph.character)),
                       y, pen);
    }
}

// The preview shows what is copied, fitted into the limit when it is; what
// cannot fit is shown unfitted and not copied.
bool CViewDialog::GenerateAndCopy() {
    FixedFontRun run = RunInFixedFont(m_plan.request);
    GradientResult& result = run.result;
    DrawGlyphs(*m_canvas, result.glyphs, QPoint(0, 0), ToColorRef(m_background),
               m_plan.request.styles);
    MarkHardToRead(result.glyphs, FixedFont());
    m_html = m_plan.Copies() ? std::move(result.output) : std::string();
    if (m_html.empty()) {
        return false;
    }
    const QString text = Utf8Text(m_html);
    const QString html =
        m_formattedCopy && InfoOf(m_plan.request.format).html
            ? Utf8Text(HtmlFragmentStart(m_background)) + text + Utf8Text(HtmlFragmentEnd())
            : QString();
    if (m_pictureCopy) {
        // At 1× over the background: what the preview shows, as it shows it.
        const QByteArray png = EncodePng(DrawPicture(m_plan.request, {m_background, false}, 1),
                                         PlainText(m_plan.request.text));
        m_services.SetClipboardTextAndPicture(text, html, png);
    } else if (!html.isEmpty()) {
        m_services.SetClipboardTextAndHtml(text, html);
    } else {
        m_services.SetClipboardText(text);
    }
    return true;
}

} // namespace hueloom
