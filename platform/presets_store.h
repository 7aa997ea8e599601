#pragma once

#include <QByteArray>
#include <QString>

namespace hueloom {

// The user's presets file as bytes, in the format of core/presets_file.h. The
// program uses FilePresetsStore; tests put in one in memory, so that no test
// reads or writes the user's presets.
class PresetsStore {
public:
    virtual ~PresetsStore() = default;

    // The file's bytes; empty, with `problem` empty, when there is no file.
    // `problem` says why a file that is there was not read.
    virtual QByteArray Read(QString& problem) const = 0;
    // Replaces the file whole or not at all. Returns why it failed, or an
    // empty text.
    virtual QString Write(const QByteArray& bytes) = 0;
};

class FilePresetsStore : public PresetsStore {
public:
    // $XDG_CONFIG_HOME/Hueloom/presets, beside the settings file, where
    // hueloom-html reads it too.
    static QString DefaultPath();

    explicit FilePresetsStore(const QString& path) : m_path(path) {}

    QByteArray Read(QString& problem) const override;
    // Makes the folder when there is none.
    QString Write(const QByteArray& bytes) override;

private:
    QString m_path;
};

// A presets file's bytes: only a regular file, and none larger than a presets
// file of ours can be, so that a pipe or a huge file cannot hold the window
// up. `problem` is set, and nothing returned, when it is not read; a missing
// file is a problem too unless `missingIsEmpty`.
QByteArray ReadPresetsFile(const QString& path, QString& problem, bool missingIsEmpty);

} // namespace hueloom
