#pragma once

#include "core/presets_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace hueloom {

class PresetsStore;

// The user's own presets, in their order, as the presets file holds them.
// Every change is written to the file at once, with the entries that could
// not be read written back as they stood; a file that is there but could not
// be read at all is never written over.
class UserPresets {
public:
    explicit UserPresets(PresetsStore& store) : m_store(store) {}

    // Reads the file again; Problems() then says what in it was left out.
    void Load();
    const std::vector<Preset>& List() const { return m_presets; }
    const QStringList& Problems() const { return m_problems; }

    // Why `name` (blanks around it dropped) cannot name a preset of the user's,
    // or an empty text; the preset at `own`, when given, may keep its name.
    QString NameProblem(const QString& name, std::optional<std::size_t> own = {}) const;
    std::optional<std::size_t> IndexOf(const std::string& name) const;

    // Each returns why the file could not be written, or an empty text; the
    // change stays in the list either way. Add replaces a preset of the same name.
    QString Add(Preset preset);
    QString Rename(std::size_t index, const std::string& name);
    QString Remove(std::size_t index);
    QString Move(std::size_t index, int by);

    struct Imported {
        int added = 0;
        int renamed = 0;   // named "Name (2)" and so on, beside one of the same name
        int unchanged = 0; // the same as one there already, so not added again
        QStringList problems;
        QString writeError;
    };
    // Adds the presets of a file in the format the presets file has.
    Imported Import(const QByteArray& bytes);
    // The user's presets in that format, for another Hueloom to import.
    QByteArray Export() const;

private:
    QString Save();
    std::string FreeName(const std::string& name) const;

    PresetsStore& m_store;
    std::vector<Preset> m_presets;
    std::string m_leftOut;
    QStringList m_problems;
    // Why the file was not read, when it is there; it is then not written.
    QString m_unread;
};

// The error messages of a presets text, in the interface's language.
QStringList PresetsProblems(const std::vector<PresetsError>& errors);

} // namespace hueloom
