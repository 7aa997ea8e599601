#include "platform/help_viewer.h"

#include "core/utf8_text.h"
#include "platform/shown_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace hueloom {
namespace {

const QSize kViewerSize(620, 520);
// The help pages are a few kilobytes; a file far larger is no help page, and
// laying it out would freeze the window.
constexpr qint64 kMaxHelpBytes = 1 << 20;

} // namespace

QString HelpFolder(const QString& programFolder) {
    const QString besideProgram = QDir(programFolder).filePath(QStringLiteral("help"));
    if (QFileInfo(besideProgram).isDir()) {
        return besideProgram;
    }
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(HUELOOM_HELP_FROM_PROGRAM)));
}

QString FindHelpFile(const QString& folder, const QString& fileName) {
    // A name with a directory part could leave the folder.
    if (fileName.isEmpty() || QFileInfo(fileName).fileName() != fileName ||
        fileName == QLatin1String("..")) {
        return QString();
    }
    const QString path = QDir(folder).filePath(fileName);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) ||
        file.size() > kMaxHelpBytes) {
        return QString();
    }
    const QByteArray page = file.read(kMaxHelpBytes + 1);
    if (page.size() > kMaxHelpBytes ||
        FindInvalidUtf8(
            std::string_view(page.constData(), static_cast<std::size_t>(page.size())))) {
        return QString();
    }
    return path;
}

void ShowHelpFile(QWidget* parent, const QString& folder, const QString& fileName) {
    const QString path = FindHelpFile(folder, fileName);
    if (path.isEmpty()) {
        //: The caption of the message about a missing help file.
        const QString caption = HelpViewer::tr("Hueloom help");
        QMessageBox box(QMessageBox::Warning, caption,
                        //: %1 is the help file's name, %2 the folder it was looked for in.
                        HelpViewer::tr("The help file %1 is missing from %2 or cannot be read.")
                            .arg(ShownPath(fileName), ShownPath(folder)),
                        QMessageBox::Ok, parent);
        box.exec();
        return;
    }
    // One viewer per window, as the help of one program shows one file.
    HelpViewer* viewer = parent ? parent->findChild<HelpViewer*>() : nullptr;
    if (!viewer) {
        viewer = new HelpViewer(parent);
    }
    viewer->Open(path);
}

HelpViewer::HelpViewer(QWidget* parent)
    : QDialog(parent, Qt::Window), m_browser(new QTextBrowser(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(kViewerSize);
    connect(m_browser, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(m_browser->documentTitle()); });
}

void HelpViewer::Open(const QString& path) {
    const QUrl page = QUrl::fromLocalFile(path);
    // The pages are HTML whatever their extension says.
    if (m_browser->source() != page) {
        m_browser->setSource(page, QTextDocument::HtmlResource);
    }
    show();
    raise();
    activateWindow();
}

} // namespace hueloom
