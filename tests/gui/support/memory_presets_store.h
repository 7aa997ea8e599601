#pragma once

#include "platform/presets_store.h"

namespace hueloom::testing {

// A presets file in memory; `problem` set makes it one that cannot be read,
// `writeError` one that cannot be written.
class MemoryPresetsStore : public PresetsStore {
public:
    QByteArray Read(QString& readProblem) const override {
        readProblem = problem;
        return problem.isEmpty() ? bytes : QByteArray();
    }
    QString Write(const QByteArray& written) override {
        if (writeError.isEmpty()) {
            bytes = written;
            ++writes;
        }
        return writeError;
    }

    QByteArray bytes;
    QString problem;
    QString writeError;
    int writes = 0;
};

} // namespace hueloom::testing
