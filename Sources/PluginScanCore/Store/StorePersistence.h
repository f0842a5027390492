#pragma once

#include "Support/Files.h"

#include <functional>

namespace wexla {

/// How the store reads, writes and removes its files. Each function throws an `Error` when it fails.
struct StorePersistence {
    std::function<QByteArray(const QString& path)> read = [](const QString& path) {
        return Files::read(path, Files::largestReadable);
    };
    std::function<void(const QByteArray& bytes, const QString& path)> write =
        [](const QByteArray& bytes, const QString& path) { Files::writeAtomically(path, bytes); };
    std::function<void(const QString& path)> remove = Files::removeFile;
};

} // namespace wexla
