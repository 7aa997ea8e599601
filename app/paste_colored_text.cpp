// Files > Paste Colored Text: coloured text that another program or an old
// post holds, read into the text box and the ends of the gradient, so that
// the user can edit it and make it again.
#include "app/main_dialog.h"
#include "core/color_reader.h"
#include "core/utf8_text.h"
#include "platform/services.h"
#include "platform/text_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <algorithm>
#include <climits>

namespace hueloom {
namespace {

ColoredText ReadText(const QString& text, std::optional<OutputFormatId> format) {
    return ReadColoredText(text.toStdString(), format);
}

// The clipboard's formatted flavour where its markup has colours (browsers
// and mail programs put them there), and otherwise its plain text, in
// whichever dialect that is written.
ColoredText ReadClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (data == nullptr) {
        return {};
    }
    if (data->hasHtml()) {
        if (ColoredText html = ReadText(data->html(), OutputFormatId::Font); html.HasColor()) {
            return html;
        }
    }
    return data->hasText() ? ReadText(data->text(), std::nullopt) : ColoredText{};
}

// The characters that the box holds, as the reading counts them.
std::size_t CharactersIn(const TextBox& textBox) {
    std::size_t characters = 0;
    for (const QString& line : textBox.Text().split(QStringLiteral("\r\n"))) {
        characters += CountCharacters(line.toStdString());
    }
    return characters;
}

} // namespace

void CMainDialog::OnPasteColoredText() {
    //: The caption of the messages of Files > Paste Colored Text.
    const QString caption = tr("Paste Colored Text");
    const ColoredText read = ReadClipboard();
    if (!read.HasColor()) {
        m_services.ShowWarning(this, caption,
                               tr("The clipboard holds no colored text. Nothing was changed."));
        return;
    }
    QString text = QString::fromStdString(read.PlainText());
    text.chop(1);
    m_textBox->PasteOverAll(text);
    // The ends of what the box kept; where it kept no coloured character,
    // those of the whole text.
    const std::size_t kept = CharactersIn(*m_textBox);
    const ColorEnds ends = read.EndsOfFirst(kept).value_or(*read.EndsOfFirst(read.Characters()));
    SetStops({ends.first, ends.last});
    if (const std::size_t total = read.Characters(); kept < total) {
        const int leftOut = static_cast<int>(std::min<std::size_t>(total - kept, INT_MAX));
        m_services.ShowWarning(
            this, caption,
            (leftOut == 1
                 //: %1 is how many lines the box holds.
                 ? tr("Left out 1 character after the first %1 lines.")
                 //: %n is how many characters of the pasted text did not fit the box, %1 how many
                 //: lines the box holds.
                 : tr("Left out %n characters after the first %1 lines.", nullptr, leftOut))
                .arg(TextBox::kLines));
    }
}

} // namespace hueloom
