// Files > Save As: what Start would copy, written to a file the user names.
#include "app/length_texts.h"
#include "app/main_dialog.h"
#include "core/gradient.h"
#include "core/html_page.h"
#include "platform/atomic_file.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>

namespace hueloom {

// HTML is saved as a page over the window's background, so that the file
// opens in a browser as the preview looks; other formats as the bare text.
QByteArray CMainDialog::SavedBytes(const LengthPlan& plan) const {
    std::string output;
    const bool html = InfoOf(m_outputFormat).html;
    if (html) {
        output = HtmlPageStart(m_backgroundColor);
    }
    // Fitted into the length limit, as Start copies it.
    WriteGradient(plan.request, output);
    if (html) {
        output += HtmlPageEnd();
    }
    return QByteArray(output.data(), static_cast<qsizetype>(output.size()));
}

// A failed write keeps whatever the file held and says why; the text and
// settings in the window are untouched either way.
// What does not fit into the length limit is not copied by Start, and so not
// saved either: the user is told why before any file is chosen.
void CMainDialog::OnSaveAs() {
    const LengthPlan plan = PlanLength();
    if (!plan.Copies()) {
        m_services.ShowWarning(this, tr("Save As"),
                               //: %1 is the status line's text on why the text does not fit.
                               tr("Nothing was saved. %1.").arg(LengthTexts::StatusText(plan)));
        return;
    }
    const bool html = InfoOf(m_outputFormat).html;
    const QString folder =
        m_lastSavePath.isEmpty() ? QDir::homePath() : QFileInfo(m_lastSavePath).path();
    const QString suggested = QDir(folder).filePath(html ? QStringLiteral("hueloom.html")
                                                         : QStringLiteral("hueloom.txt"));
    const QString path = m_services.AskSaveFileName(this, tr("Save As"), suggested,
                                                    html ? tr("Web pages (*.html *.htm)")
                                                         : tr("Text files (*.txt)"));
    if (path.isEmpty()) {
        return;
    }
    const QString error = WriteFileAtomically(path, SavedBytes(plan));
    if (!error.isEmpty()) {
        m_services.ShowWarning(this, tr("Save As"),
                               //: %1 is the file, %2 the reason the system gives.
                               tr("%1 could not be saved: %2.\nNothing on the disk was changed.")
                                   .arg(QDir::toNativeSeparators(path), error));
        return;
    }
    m_lastSavePath = path;
}

} // namespace hueloom
