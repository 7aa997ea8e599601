#pragma once

#include <QByteArray>
#include <QLockFile>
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

    // Held from a change's read of the file to its write, so that another
    // Hueloom's change waits and is then made to what this one wrote, rather
    // than written over it.
    virtual void Lock() {}
    virtual void Unlock() {}
};

// A store's lock, held for as long as this lives.
class HeldPresetsLock {
public:
    explicit HeldPresetsLock(PresetsStore& store) : m_store(store) { m_store.Lock(); }
    ~HeldPresetsLock() { m_store.Unlock(); }
    HeldPresetsLock(const HeldPresetsLock&) = delete;
    HeldPresetsLock& operator=(const HeldPresetsLock&) = delete;

private:
    PresetsStore& m_store;
};

class FilePresetsStore : public PresetsStore {
public:
    // $XDG_CONFIG_HOME/Hueloom/presets, beside the settings file, where
    // hueloom-html reads it too.
    static QString DefaultPath();

    explicit FilePresetsStore(const QString& path);

    QByteArray Read(QString& problem) const override;
    // Makes the folder when there is none.
    QString Write(const QByteArray& bytes) override;
    // A lock file beside the presets file. Where it cannot be made the change
    // goes ahead unlocked, as the write then says why it failed, if it does.
    void Lock() override;
    void Unlock() override;

protected:
    // Another Hueloom holds the lock; the change waits for it from here on.
    virtual void Waiting() {}

private:
    QString Folder() const;

    QString m_path;
    QLockFile m_lock;
};

// A presets file's bytes: only a regular file, and none larger than a presets
// file of ours can be, so that a pipe or a huge file cannot hold the window
// up. `problem` is set, and nothing returned, when it is not read; a missing
// file is a problem too unless `missingIsEmpty`.
QByteArray ReadPresetsFile(const QString& path, QString& problem, bool missingIsEmpty);

} // namespace hueloom
