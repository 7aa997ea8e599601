#pragma once

#include <QString>

namespace hueloom {

// The program's remembered choices, as texts by key. The program uses
// FileSettingsStore; tests put in an in-memory store, so that no test reads
// or writes the user's settings.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The text kept under `key`, or a null string when there is none.
    virtual QString Value(const QString& key) const = 0;
    // Keeps `value` under `key`, also where it is the value kept already,
    // which another window may have changed since. A store that cannot be
    // written carries on without it: remembering is never required.
    virtual void SetValue(const QString& key, const QString& value) = 0;
    virtual void Remove(const QString& key) = 0;
};

} // namespace hueloom
