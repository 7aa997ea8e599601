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
// Another window, or another Hueloom, may write the file too, so every change
// is made to the file as it stands then, read again first, and written at
// once, with the entries that could not be read written back as they stood;
// a change names the preset it is about, wherever it now stands. A file that
// is there but could not be read at all is never written over.
class UserPresets {
public:
    explicit UserPresets(PresetsStore& store) : m_store(store) {}

    // Reads the file again; Problems() then says what in it was left out. The
    // list stays as it is while the file cannot be read, and while a change of
    // this window's could not be written, which would otherwise be lost.
    void Load();
    const std::vector<Preset>& List() const { return m_presets; }
    const QStringList& Problems() const { return m_problems; }

    // Why `name` (blanks around it dropped) cannot name a preset of the user's,
    // or an empty text; the preset named `own`, when given, may keep its name.
    QString NameProblem(const QString& name, const std::string& own = {}) const;
    std::optional<std::size_t> IndexOf(const std::string& name) const;

    // Each returns why the file could not be written, or an empty text; the
    // change stays in the list either way. Add replaces a preset of the same
    // name; the others do nothing to a preset that is no longer there.
    QString Add(Preset preset);
    QString Rename(const std::string& name, const std::string& newName);
    QString Remove(const std::string& name);
    // Swaps the preset with the one `by` (1 or -1) places from it, if any.
    QString Move(const std::string& name, int by);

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
    // Reads the file again, makes the change and writes the file, all under
    // the store's lock.
    template <typename Change> QString Changed(Change&& change);
    QString Save();
    std::string FreeName(const std::string& name) const;

    PresetsStore& m_store;
    std::vector<Preset> m_presets;
    std::string m_leftOut;
    QStringList m_problems;
    // Why the file was not read, when it is there; it is then not written.
    QString m_unread;
    // The last write failed: the list holds what the file lacks.
    bool m_unsaved = false;
};

// The error messages of a presets text, in the interface's language.
QStringList PresetsProblems(const std::vector<PresetsError>& errors);

} // namespace hueloom
