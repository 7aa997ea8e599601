#pragma once

#include <QDialog>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

namespace hueloom {

class Services;
class UserPresets;

// "Manage Presets...": the user's presets in the menu's order, to rename,
// delete, move, import from a file and export to one. Each change is kept at
// once; Changed() tells the menu.
class ManagePresetsDialog : public QDialog {
    Q_OBJECT

public:
    // Where an export is offered to go, and how it is written: as Save As
    // writes the files it saves.
    struct Files {
        std::function<QString(const QString& name)> suggestedPath;
        std::function<void(const QString& caption, const QString& path, const QByteArray& bytes)>
            write;
    };

    ManagePresetsDialog(UserPresets& presets, Services& services, Files files, QWidget* parent);

signals:
    void Changed();

private:
    // Selects `preset`, or else the row `otherwise` (the last, past the end).
    void ShowList(std::optional<std::size_t> preset, int otherwise);
    void OnRowChanged();
    void OnRename();
    void OnDelete();
    void OnMove(int by);
    void OnImport();
    void OnExport();
    // Tells the menu, and the user when the file could not be written.
    void Kept(const QString& writeError);
    void Report(const QString& text, const QStringList& problems);
    int Row() const;
    std::string NameAt(int row) const;

    UserPresets& m_presets;
    Services& m_services;
    Files m_files;
    QListWidget* m_list = nullptr;
    QLabel* m_report = nullptr;
    QPushButton* m_rename = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QPushButton* m_export = nullptr;
};

} // namespace hueloom
