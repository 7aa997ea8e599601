/*
 * Runs a modal-style window over the user's own presets, where they are renamed, deleted,
 * reordered, imported and exported. The list widget is only a copy of what UserPresets holds, and
 * a row number is the link between the two. A change therefore runs in a fixed order: UserPresets
 * is altered first, Kept announces the change and warns if writing failed, and ShowList then
 * rebuilds the rows and picks the one to select. Between the alteration and ShowList the rows can
 * be out of step with the presets, so a row must not be turned into a name there.
 */
#include "app/manage_presets_dialog.h"

#include "app/preset_name_dialog.h"
#include "app/user_presets.h"
#include "platform/presets_store.h"
#include "platform/services.h"
#include "platform/shown_path.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace hueloom {

// The signals are connected and the buttons and report label created before ShowList and Report
// run, because both use those widgets.
ManagePresetsDialog::ManagePresetsDialog(UserPresets& presets, Services& services, Files files,
                                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_presets(presets), m_services(services), m_files(std::move(files)) {
    setWindowTitle(tr("Manage Presets"));
    //: Above the list of the user's own presets.
    auto* listLabel = new QLabel(tr("&Your presets:"), this);
    m_list = new QListWidget(this);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAccessibleName(tr("Your presets"));
    listLabel->setBuddy(m_list);
    m_rename = new QPushButton(tr("&Rename..."), this);
    m_delete = new QPushButton(tr("&Delete"), this);
    m_up = new QPushButton(tr("Move &up"), this);
    m_down = new QPushButton(tr("Move d&own"), this);
    // Import needs no member because its state never changes: it works with an empty list too,
    // unlike the others, which OnRowChanged switches on and off.
    auto* import = new QPushButton(tr("&Import..."), this);
    m_export = new QPushButton(tr("&Export..."), this);
    m_report = new QLabel(this);
    m_report->setWordWrap(true);
    m_report->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    auto* row = new QHBoxLayout;
    row->addWidget(m_list, 1);
    auto* side = new QVBoxLayout;
    for (QPushButton* button : {m_rename, m_delete, m_up, m_down, import, m_export}) {
        side->addWidget(button);
    }
    side->addStretch(1);
    row->addLayout(side);
    layout->addLayout(row);
    layout->addWidget(m_report);
    layout->addWidget(buttons);

    connect(m_list, &QListWidget::currentRowChanged, this, &ManagePresetsDialog::OnRowChanged);
    connect(m_list, &QListWidget::itemActivated, this, &ManagePresetsDialog::OnRename);
    connect(m_rename, &QAbstractButton::clicked, this, &ManagePresetsDialog::OnRename);
    connect(m_delete, &QAbstractButton::clicked, this, &ManagePresetsDialog::OnDelete);
    connect(m_up, &QAbstractButton::clicked, this, [this] { OnMove(-1); });
    connect(m_down, &QAbstractButton::clicked, this, [this] { OnMove(1); });
    connect(import, &QAbstractButton::clicked, this, &ManagePresetsDialog::OnImport);
    connect(m_export, &QAbstractButton::clicked, this, &ManagePresetsDialog::OnExport);
    // The Close button has the reject role, so it arrives here as rejected and not as accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    ShowList({}, 0);
    //: Above the faults found in the presets file when it was read.
    Report(m_presets.Problems().isEmpty() ? QString() : tr("Left out of the presets file:"),
           m_presets.Problems());
    m_list->setFocus();
}

// Gives -1 when no row is current, as in an empty list; the handlers test for that before they use
// the row.
int ManagePresetsDialog::Row() const {
    return m_list->currentRow();
}

// The list shows the presets as they are, so a row is one of them.
std::string ManagePresetsDialog::NameAt(int row) const {
    // The row must not be negative: the cast would turn -1 into a huge index. The name is returned
    // as a copy, so callers can still use it after the preset is renamed or moved.
    return m_presets.List().at(static_cast<std::size_t>(row)).name;
}

// Selects `preset` when it has a value, else the row `otherwise`.
void ManagePresetsDialog::ShowList(std::optional<std::size_t> preset, int otherwise) {
    m_list->clear();
    for (const Preset& each : m_presets.List()) {
        m_list->addItem(QString::fromStdString(each.name));
    }
    const int row = preset ? static_cast<int>(*preset) : otherwise;
    // Capping at the last row keeps a selection after a delete: with three presets and row 2
    // deleted, min(2, 1) selects row 1. An empty list gives -1, which selects nothing.
    m_list->setCurrentRow(std::min(row, m_list->count() - 1));
    // Called directly as well, since setting the row that is already current sends no signal, and
    // the buttons also depend on the number of rows.
    OnRowChanged();
}

void ManagePresetsDialog::OnRowChanged() {
    const int row = Row();
    m_rename->setEnabled(row >= 0);
    m_delete->setEnabled(row >= 0);
    m_up->setEnabled(row > 0);
    // With three rows, row 2 fails 3 < 3, so the last preset cannot go further down.
    m_down->setEnabled(row >= 0 && row + 1 < m_list->count());
    m_export->setEnabled(m_list->count() > 0);
}

void ManagePresetsDialog::OnRename() {
    const int row = Row();
    if (row < 0) {
        return;
    }
    const std::string name = NameAt(row);
    // The old name is captured by value and goes into the check along with the typed one.
    PresetNameDialog ask(
        tr("Rename Preset"), QString::fromStdString(name),
        [this, name](const QString& typed) { return m_presets.NameProblem(typed, name); },
        [](const QString&) { return QString(); }, this);
    if (ask.exec() != QDialog::Accepted) {
        return;
    }
    const std::string newName = ask.Name().toStdString();
    Kept(m_presets.Rename(name, newName));
    // Looked up by its new name, so the selection follows the preset wherever it now stands.
    ShowList(m_presets.IndexOf(newName), row);
}

void ManagePresetsDialog::OnDelete() {
    const int row = Row();
    // The row is tested first because item() has nothing to return for -1, and its text is needed
    // for the question.
    if (row < 0 ||
        !m_services.AskYesNo(this, tr("Delete Preset"),
                             //: %1 is the preset's name.
                             tr("Delete the preset \"%1\"?").arg(m_list->item(row)->text()))) {
        return;
    }
    Kept(m_presets.Remove(NameAt(row)));
    ShowList({}, row);
}

void ManagePresetsDialog::OnMove(int by) {
    const int row = Row();
    // Repeats the limits of the Move buttons: row 0 with -1 gives -1, and row 2 of 3 with 1 gives
    // 3, and both are turned down.
    if (row < 0 || row + by < 0 || row + by >= m_list->count()) {
        return;
    }
    const std::string name = NameAt(row);
    Kept(m_presets.Move(name, by));
    ShowList(m_presets.IndexOf(name), row + by);
}

void ManagePresetsDialog::OnImport() {
    const QString caption = tr("Import Presets");
    // Only the folder of the suggested path is used, so the dialog opens there without a file
    // name.
    const QString path = m_services.AskOpenFileName(
        this, caption, QFileInfo(m_files.suggestedPath(QString())).absolutePath(),
        //: File types in the Import and Export dialogs.
        tr("Preset files (*.txt);;All files (*)"));
    if (path.isEmpty()) {
        return;
    }
    QString problem;
    const QByteArray bytes = ReadPresetsFile(path, problem, false);
    // An unreadable file ends the import here, before the presets or the last report are touched.
    if (!problem.isEmpty()) {
        //: %1 is the file, %2 why it was not read.
        m_services.ShowWarning(this, caption,
                               tr("%1 could not be imported: %2.").arg(ShownPath(path), problem));
        return;
    }
    const UserPresets::Imported imported = m_presets.Import(bytes);
    // When nothing was added there is no change to announce, but the report below still tells what
    // was found.
    if (imported.added > 0) {
        Kept(imported.writeError);
    }
    // Selects the last preset. The size becomes an int before 1 is taken off, so an empty list
    // gives -1 and not a huge unsigned number.
    ShowList({}, static_cast<int>(m_presets.List().size()) - 1);
    //: The outcome of an import: %1 presets added, of which %2 renamed, %3 there already.
    Report(tr("Imported: %1 added (%2 of them renamed beside one of the same name), %3 there "
              "already.")
               .arg(imported.added)
               .arg(imported.renamed)
               .arg(imported.unchanged),
           imported.problems);
}

void ManagePresetsDialog::OnExport() {
    const QString caption = tr("Export Presets");
    const QString path = m_services.AskSaveFileName(
        this, caption, m_files.suggestedPath(QStringLiteral("hueloom-presets.txt")),
        tr("Preset files (*.txt);;All files (*)"));
    // An empty path means that no file was chosen. The writing, caption included, is left to the
    // function handed in through Files.
    if (!path.isEmpty()) {
        m_files.write(caption, path, m_presets.Export());
    }
}

// Takes the result of a change already made. Changed goes out before the warning and even when
// writing failed, because the presets in memory are changed either way.
void ManagePresetsDialog::Kept(const QString& writeError) {
    emit Changed();
    if (!writeError.isEmpty()) {
        //: %1 is why the presets file could not be written.
        m_services.ShowWarning(this, windowTitle(),
                               tr("Your presets could not be saved: %1.\nThe change holds until "
                                  "Hueloom ends.")
                                   .arg(writeError));
    }
}

void ManagePresetsDialog::Report(const QString& text, const QStringList& problems) {
    // One line for the text and one for each problem. With no text and no problems the result is
    // empty, which hides the label.
    const QString shown = (QStringList{text} + problems).join(u'\n').trimmed();
    m_report->setText(shown);
    m_report->setVisible(!shown.isEmpty());
    m_report->setAccessibleName(shown);
}

} // namespace hueloom
