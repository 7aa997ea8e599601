#pragma once

#include "platform/settings_store.h"

#include <QHash>

namespace hueloom {

// Settings in an INI file through QSettings. The file is read once, here;
// each choice is written to it at once, so that the last one made in any
// window is what it holds. Nothing is written before the first choice, and a
// file that cannot be written is left as it is.
class FileSettingsStore : public SettingsStore {
public:
    // $XDG_CONFIG_HOME/Hueloom/Hueloom.conf, with ~/.config when the variable
    // is unset or not an absolute path.
    static QString DefaultPath();

    explicit FileSettingsStore(const QString& path);

    QString Value(const QString& key) const override;
    void SetValue(const QString& key, const QString& value) override;
    void Remove(const QString& key) override;

private:
    void Write(const QString& key, const QString* value);

    QString m_path;
    QHash<QString, QString> m_values;
    // The file was missing or read cleanly: a write may keep what else it holds.
    bool m_fileIsSound = true;
};

} // namespace hueloom
