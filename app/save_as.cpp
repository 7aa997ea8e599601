// Files > Save As: what Start would copy, written to a file the user names.
#include "app/length_texts.h"
#include "app/main_dialog.h"
#include "app/output_choices.h"
#include "core/gradient.h"
#include "core/html_page.h"
#include "core/svg_picture.h"
#include "platform/atomic_file.h"
#include "platform/services.h"
#include "platform/shown_path.h"

#include <QDir>
#include <QFileInfo>

namespace hueloom {

namespace {

// A name that ends in ".svg", whatever its case, asks for a picture.
bool NamesAPicture(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
}

} // namespace

// HTML is saved as a page over the window's background, so that the file
// opens in a browser as the preview looks; other formats as the bare text;
// an SVG picture as the preview draws the text, over the same background.
Around CMainDialog::SavedAround(const GradientRequest& request) const {
    if (request.format == OutputFormatId::Svg) {
        return {SvgPictureStart(request.text, {BackgroundColor(), false}), SvgPictureEnd()};
    }
    if (InfoOf(request.format).html) {
        return {HtmlPageStart(BackgroundColor()), HtmlPageEnd()};
    }
    return {};
}

// Says why nothing is saved, if so: an empty text box, or an output that does
// not fit into the length limit, which Start would not copy either.
bool CMainDialog::RefusesToSave(const LengthPlan& plan) {
    if (plan.length == plan.around) {
        m_services.ShowWarning(this, tr("Save As"),
                               //: As the view says "Nothing to copy" for an empty text box.
                               tr("Nothing to save: the text box is empty."));
        return true;
    }
    if (!plan.Copies()) {
        m_services.ShowWarning(this, tr("Save As"),
                               //: %1 is the status line's text on why the text does not fit.
                               tr("Nothing was saved. %1.").arg(LengthTexts::StatusText(plan)));
        return true;
    }
    return false;
}

// A failed write keeps whatever the file held and says why; the text and
// settings in the window are untouched either way. The page or picture is
// written too, so it counts toward the length limit: what does not fit even
// without it is refused before any file is chosen.
void CMainDialog::OnSaveAs() {
    if (RefusesToSave(PlanLength())) {
        return;
    }
    const bool html = InfoOf(m_output->format()).html;
    const QString suggested =
        SuggestedSavePath(html ? QStringLiteral("hueloom.html") : QStringLiteral("hueloom.txt"));
    //: A file type in the Save As dialog, after the type of the output.
    const QString pictures = tr("SVG pictures (*.svg)");
    const QString path = m_services.AskSaveFileName(
        this, tr("Save As"), suggested,
        (html ? tr("Web pages (*.html *.htm)") : tr("Text files (*.txt)")) + QStringLiteral(";;") +
            pictures);
    if (path.isEmpty()) {
        return;
    }
    GradientRequest request = Request();
    if (NamesAPicture(path)) {
        request.format = OutputFormatId::Svg;
    }
    const Around around = SavedAround(request);
    const LengthPlan plan = hueloom::PlanLength(std::move(request), around);
    if (RefusesToSave(plan)) {
        return;
    }
    std::string output = around.start;
    WriteGradient(plan.request, output);
    output += around.end;
    WriteSavedFile(tr("Save As"), path,
                   QByteArray(output.data(), static_cast<qsizetype>(output.size())));
}

// Writes what a save made into the file the user chose, says why where it
// cannot, and remembers the folder where it could.
void CMainDialog::WriteSavedFile(const QString& caption, const QString& path,
                                 const QByteArray& bytes) {
    const QString shown = ShownPath(path);
    const SaveTarget target = SaveTargetAt(path);
    // The dialog only asks whether to replace it: a pipe or a device would
    // become a file.
    if (target == SaveTarget::NotAFile) {
        m_services.ShowWarning(this, caption,
                               //: %1 is what the user chose to save into.
                               tr("%1 is not a file but a pipe, a device or a folder, and it was "
                                  "left as it is.\nNothing was saved.")
                                   .arg(shown));
        return;
    }
    // A file with other names is written where it stands, so that they all
    // show the new text; a new file in its place would leave them the old one.
    const bool inPlace = target == SaveTarget::FileWithOtherNames;
    const QString error =
        inPlace ? WriteFileInPlace(path, bytes) : WriteFileAtomically(path, bytes);
    if (!error.isEmpty()) {
        //: %1 is the file, %2 the reason the system gives.
        const QString unchanged =
            tr("%1 could not be saved: %2.\nNothing on the disk was changed.");
        m_services.ShowWarning(
            this, caption,
            (inPlace ? tr("%1 could not be saved: %2.\nThe file has other names too, so it was "
                          "written where it stands, and it may be cut short.")
                     : unchanged)
                .arg(shown, error));
        return;
    }
    RememberSaveFolder(path);
}

QString CMainDialog::SuggestedSavePath(const QString& name) const {
    const QString& folder = m_remembered.choices().saveFolder;
    return QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(name);
}

void CMainDialog::RememberSaveFolder(const QString& savedPath) {
    m_remembered.SetSaveFolder(QFileInfo(savedPath).absolutePath());
}

} // namespace hueloom
