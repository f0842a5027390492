#pragma once

#include "Support/Error.h"
#include "Support/File.h"

#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace wexla {

class FileTooLargeError : public Error {
public:
    explicit FileTooLargeError(const QString& path) : Error("The file is too large: " + path) {}
};

struct DirectoryEntry {
    QString name;
    /// Of the entry itself: a link is a link, whatever it points to.
    FileKind kind;
};

/// Whole-file operations. Every failure is an `Error`, usually a `PosixError`.
namespace Files {

inline constexpr qint64 mebibyte = 1024 * 1024;
/// The most that the JSON parser and the cipher take in one piece.
inline constexpr qint64 largestReadable = std::numeric_limits<int>::max();

/// Who may read a new file or folder. The application's own are private; exports are ordinary.
enum class Access { ownerOnly, ordinary };

/// Nothing when no item is at the path. Any other failure, such as a denied permission, throws.
std::optional<FileStatus> status(const QString& path, Links links = Links::noFollow);

// These three never throw: what cannot be examined counts as not being there.
bool exists(const QString& path, Links links = Links::follow);
bool isDirectory(const QString& path, Links links = Links::follow);
bool isRegularFile(const QString& path, Links links = Links::follow);

/// The path without symbolic links; it must exist.
QString resolved(const QString& path);

/// In no particular order, hidden entries included.
std::vector<DirectoryEntry> list(const QString& folder);
/// Empty for a folder that is missing or cannot be read.
std::vector<DirectoryEntry> listIfReadable(const QString& folder);

/// Reads a regular file of at most `limit` bytes.
QByteArray read(const QString& path, qint64 limit = 1024 * mebibyte, Links links = Links::follow);

/// After a failure or a crash the path holds the old content or the new, whole. A symbolic link at
/// the path is replaced, not followed.
void writeAtomically(const QString& path, QByteArrayView bytes, Access access = Access::ownerOnly);
/// The same for content that `write` writes to the file a piece at a time.
void writeAtomically(const QString& path, const std::function<void(const File&)>& write,
                     Access access = Access::ownerOnly);

/// Removes what interrupted atomic writes left directly in the folder, and returns how many files went.
/// Only for a folder in which no running program can be writing.
int removeAbandonedTemporaries(const QString& folder);

/// Creates the folder and whichever of its parents are missing.
void createDirectories(const QString& folder, Access access = Access::ownerOnly);

/// Makes the creation, renaming or removal of the folder's entries durable.
void syncDirectory(const QString& folder);

/// Renames a damaged file to "<path>.corrupt-<seconds>", with "-2", "-3"… if that is taken, and
/// returns the new path.
QString moveAside(const QString& path, Date now = Date::now());

/// Removes a file or a link; a missing one is an error.
void removeFile(const QString& path);

} // namespace Files
} // namespace wexla
