/*
 * Keeps an in-memory list of presets in step with a file reached through the store. Each edit
 * passes through Changed, which takes the store's lock, reloads, applies the edit and saves;
 * Import follows the same order by hand so that it can skip the save. Presets are found by name
 * after the reload, because an index taken earlier may point elsewhere by then. Load and Save
 * share two pieces of state: the reason the last read failed, which blocks writing, and a
 * failed-save flag, which blocks reloading.
 */
#include "app/user_presets.h"

#include "platform/presets_store.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace hueloom {

namespace {

// Has to match the context literal repeated in each QT_TRANSLATE_NOOP: the translation tools
// collect texts under that literal, while the lookup at run time uses this constant.
const char* const kContext = "hueloom::PresetsFile";

QString Translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

std::string Trimmed(const QString& name) {
    return name.trimmed().toStdString();
}

} // namespace

QStringList PresetsProblems(const std::vector<PresetsError>& errors) {
    QStringList problems;
    for (const PresetsError& error : errors) {
        problems << QString::fromStdString(PresetsErrorMessage(
            error, [](const char* text) { return Translated(text).toStdString(); },
            [](std::string_view text) {
                //: A text of the presets file, quoted in a message about it.
                return Translated(QT_TRANSLATE_NOOP("hueloom::PresetsFile", "\"%1\""))
                    .arg(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
                    .toStdString();
            }));
    }
    return problems;
}

void UserPresets::Load() {
    // Reading now would replace the list and drop the change that Save could not write.
    if (m_unsaved) {
        return;
    }
    const QByteArray bytes = m_store.Read(m_unread);
    if (!m_unread.isEmpty()) {
        //: %1 is why the presets file was not read.
        m_problems = {
            Translated(QT_TRANSLATE_NOOP("hueloom::PresetsFile",
                                         "The presets file was not read: %1. It is left as it is."))
                .arg(m_unread)};
        // Leaves before the list and the left-out entries are touched, so both keep what the last
        // good read gave them.
        return;
    }
    ParsedPresets parsed = ParsePresets(std::string_view(bytes.constData(), bytes.size()));
    m_presets = std::move(parsed.presets);
    m_leftOut = std::move(parsed.leftOut);
    m_problems = PresetsProblems(parsed.errors);
}

QString UserPresets::NameProblem(const QString& name, const std::string& own) const {
    const std::string trimmed = Trimmed(name);
    if (!IsGoodPresetName(trimmed)) {
        return Translated(QT_TRANSLATE_NOOP("hueloom::PresetsFile",
                                            "A name has 1 to 100 characters and no control "
                                            "characters or tabs."));
    }
    const auto builtIn = BuiltInPresets();
    if (std::any_of(builtIn.begin(), builtIn.end(), [&trimmed](const Preset& each) {
            return SamePresetName(each.name, trimmed);
        })) {
        return Translated(
            QT_TRANSLATE_NOOP("hueloom::PresetsFile", "A built-in preset has this name."));
    }
    // The clash is checked only when `own` is given, as for a rename. Without it a name already in
    // the list passes, since Add replaces that preset. The last condition lets a preset take a
    // name that counts as the same as its own.
    if (!own.empty() && IndexOf(trimmed) && !SamePresetName(own, trimmed)) {
        return Translated(
            QT_TRANSLATE_NOOP("hueloom::PresetsFile", "Another of your presets has this name."));
    }
    return {};
}

std::optional<std::size_t> UserPresets::IndexOf(const std::string& name) const {
    const auto found =
        std::find_if(m_presets.begin(), m_presets.end(),
                     [&name](const Preset& each) { return SamePresetName(each.name, name); });
    if (found == m_presets.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - m_presets.begin());
}

// The lock is released only after Save has returned, so the read, the change and the write form
// one step for others that take this lock.
template <typename Change> QString UserPresets::Changed(Change&& change) {
    const HeldPresetsLock held(m_store);
    Load();
    change();
    return Save();
}

QString UserPresets::Add(Preset preset) {
    return Changed([&] {
        if (const std::optional<std::size_t> same = IndexOf(preset.name)) {
            // Replaced in place, so the preset keeps its position in the list.
            m_presets[*same] = std::move(preset);
        } else {
            m_presets.push_back(std::move(preset));
        }
    });
}

// Stores `newName` as given, without checking it here; NameProblem holds the rules for names.
QString UserPresets::Rename(const std::string& name, const std::string& newName) {
    return Changed([&] {
        if (const std::optional<std::size_t> index = IndexOf(name)) {
            m_presets[*index].name = newName;
        }
    });
}

QString UserPresets::Remove(const std::string& name) {
    return Changed([&] {
        if (const std::optional<std::size_t> index = IndexOf(name)) {
            m_presets.erase(m_presets.begin() + static_cast<std::ptrdiff_t>(*index));
        }
    });
}

QString UserPresets::Move(const std::string& name, int by) {
    return Changed([&] {
        const std::optional<std::size_t> index = IndexOf(name);
        if (!index) {
            return;
        }
        // Signed, so that moving the first preset up gives 0 + -1 = -1 and fails the range check
        // instead of wrapping round to a huge index.
        const auto other = static_cast<std::ptrdiff_t>(*index) + by;
        if (other >= 0 && other < static_cast<std::ptrdiff_t>(m_presets.size())) {
            std::swap(m_presets[*index], m_presets[static_cast<std::size_t>(other)]);
        }
    });
}

// "Name (2)", "Name (3)" and so on, the first that is free, cut short where
// the name would be too long.
std::string UserPresets::FreeName(const std::string& name) const {
    for (int number = 2;; ++number) {
        const QString suffix = QStringLiteral(" (%1)").arg(number);
        // Starts from the full name for each number, so a cut made for one suffix does not carry
        // over to the next.
        QString base = QString::fromStdString(name);
        while (!base.isEmpty() && !IsGoodPresetName((base + suffix).toStdString())) {
            // A character outside the basic plane takes two UTF-16 units; both go together, so no
            // half of a pair is left behind.
            base.chop(base.back().isLowSurrogate() ? 2 : 1);
        }
        const std::string candidate = (base + suffix).toStdString();
        if (!IndexOf(candidate)) {
            return candidate;
        }
    }
}

UserPresets::Imported UserPresets::Import(const QByteArray& bytes) {
    const ParsedPresets parsed = ParsePresets(std::string_view(bytes.constData(), bytes.size()));
    Imported imported;
    imported.problems = PresetsProblems(parsed.errors);
    const HeldPresetsLock held(m_store);
    Load();
    // Each preset is compared with the list as it grows, so duplicates within the imported file
    // are caught too. With "Sky" in the list, an identical "Sky" counts as unchanged, while a
    // different one becomes "Sky (2)" and counts as both renamed and added.
    for (Preset preset : parsed.presets) {
        const std::optional<std::size_t> same = IndexOf(preset.name);
        if (same && m_presets[*same] == preset) {
            ++imported.unchanged;
            continue;
        }
        if (same) {
            preset.name = FreeName(preset.name);
            ++imported.renamed;
        }
        ++imported.added;
        m_presets.push_back(std::move(preset));
    }
    // With nothing added the file is not written and writeError stays empty.
    if (imported.added > 0) {
        imported.writeError = Save();
    }
    return imported;
}

QByteArray UserPresets::Export() const {
    // Unlike Save, passes no left-out entries, so the export holds only presets that were read
    // successfully.
    const std::string text = WritePresets(m_presets);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QString UserPresets::Save() {
    const std::string text = WritePresets(m_presets, m_leftOut);
    // After a failed read the write is skipped and the reason for that failure is returned as the
    // error.
    const QString error =
        m_unread.isEmpty()
            ? m_store.Write(QByteArray(text.data(), static_cast<qsizetype>(text.size())))
            : m_unread;
    m_unsaved = !error.isEmpty();
    return error;
}

} // namespace hueloom
