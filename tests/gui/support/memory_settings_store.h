#pragma once

#include "platform/settings_store.h"

#include <QMap>

namespace hueloom::testing {

// Settings kept in memory, with a count of the writes made to them.
class MemorySettingsStore : public SettingsStore {
public:
    QString Value(const QString& key) const override { return values.value(key); }
    void SetValue(const QString& key, const QString& value) override {
        values.insert(key, value);
        ++writes;
    }
    void Remove(const QString& key) override {
        values.remove(key);
        ++writes;
    }

    QMap<QString, QString> values;
    int writes = 0;
};

} // namespace hueloom::testing
