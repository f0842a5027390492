#pragma once

#include "Support/Error.h"
#include "WexlaSessionKit/Formats/SessionParsedSession.h"

namespace wexla {

/// Missing, forbidden, over 1 GiB, or not a regular file.
class FileLoadError : public Error {
public:
    using Error::Error;
};

/// A Logic or LUNA folder without the contents of a session.
class BundleLoadError : public Error {
public:
    using Error::Error;
};

/// A DAW session on the disk, be it a file or a folder. All of it may run on any thread.
namespace SessionFile {

/// In lower case.
QString extension(const QString& path);

/// Judges by the name alone.
bool isSupported(const QString& path);

/// Throws one of the two errors above, or the reader's own.
SessionParsedSession read(const QString& path);

} // namespace SessionFile
} // namespace wexla
