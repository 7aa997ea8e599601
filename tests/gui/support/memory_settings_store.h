#pragma once

#include "platform/settings_store.h"

#include <QMap>

namespace hueloom::testing {

// Settings kept in memory, with a count of the changes made to them, which a
// file store would each write.
class MemorySettingsStore : public SettingsStore {
public:
    QString Value(const QString& key) const override { return values.value(key); }
    void SetValue(const QString& key, const QString& value) override {
        if (!values.contains(key) || values.value(key) != value) {
            values.insert(key, value);
            ++writes;
        }
    }
    void Remove(const QString& key) override { writes += static_cast<int>(values.remove(key)); }

    QMap<QString, QString> values;
    int writes = 0;
};

} // namespace hueloom::testing
