#include "platform/file_settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace hueloom {

namespace {

// A settings file of ours takes a few hundred bytes. Anything larger, and
// anything but a regular file (a pipe or a device would never end), is not
// read, so that a hostile file cannot hold up or exhaust the program.
constexpr qint64 kLargestFile = 64 * 1024;

bool IsReadableSettingsFile(const QFileInfo& file) {
    return file.isFile() && file.size() <= kLargestFile;
}

} // namespace

QString FileSettingsStore::DefaultPath() {
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        folder = QDir::homePath() + QStringLiteral("/.config");
    }
    return folder + QStringLiteral("/Hueloom/Hueloom.conf");
}

FileSettingsStore::FileSettingsStore(const QString& path) : m_path(path) {
    const QFileInfo file(path);
    if (!file.exists()) {
        return;
    }
    if (!IsReadableSettingsFile(file)) {
        m_fileIsSound = false;
        return;
    }
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        m_fileIsSound = false;
        return;
    }
    // Only plain texts: INI values may also spell lists and serialised
    // variants, which no setting of ours is.
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        if (value.typeId() == QMetaType::QString) {
            m_values.insert(key, value.toString());
        }
    }
}

QString FileSettingsStore::Value(const QString& key) const {
    return m_values.value(key);
}

// Every choice is written, also of the value read at the start: another
// window of the program may have written another one since.
void FileSettingsStore::SetValue(const QString& key, const QString& value) {
    m_values.insert(key, value);
    Write(key, &value);
}

// Where there is no file yet, there is nothing to remove.
void FileSettingsStore::Remove(const QString& key) {
    if (m_values.remove(key) > 0 || QFileInfo::exists(m_path)) {
        Write(key, nullptr);
    }
}

void FileSettingsStore::Write(const QString& key, const QString* value) {
    // A file that was not read, or is no longer one we can read, is replaced
    // by what the program holds; QSettings would otherwise read it first.
    const QFileInfo file(m_path);
    const bool replace = file.exists() && (!m_fileIsSound || !IsReadableSettingsFile(file));
    if (replace && !QFile::remove(m_path)) {
        return;
    }
    QSettings settings(m_path, QSettings::IniFormat);
    if (replace) {
        for (auto entry = m_values.cbegin(); entry != m_values.cend(); ++entry) {
            settings.setValue(entry.key(), entry.value());
        }
    } else if (value != nullptr) {
        settings.setValue(key, *value);
    } else {
        settings.remove(key);
    }
    // An unwritable folder or file leaves the change in memory alone.
    settings.sync();
    m_fileIsSound = true;
}

} // namespace hueloom
