#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace hueloom {

// The program's own help folder: "help" beside the program when it runs from
// its build tree, else the installed data folder found from the program's
// own folder, whatever the prefix it was installed to. Never the working
// directory, and nothing the user sets at run time.
QString HelpFolder(const QString& programFolder);

// The path of the help file `fileName` inside `folder` when it can be read
// and can be a help page (at most 1 MiB of UTF-8), else an empty string.
// Only a plain file name is looked up.
QString FindHelpFile(const QString& folder, const QString& fileName);

// Shows the help file `fileName` of `folder` in the help viewer of `parent`,
// or a message box that names the file when it is missing or unreadable.
void ShowHelpFile(QWidget* parent, const QString& folder, const QString& fileName);

// The program's help viewer: one HTML page at a time, beside the window that
// asked for it and closed independently of it.
class HelpViewer : public QDialog {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent);

    // Shows the page at `path` at its top, unless it is already showing; then
    // the viewer only comes to the front.
    void Open(const QString& path);

    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};

} // namespace hueloom
