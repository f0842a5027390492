#pragma once

#include <QString>

/// A file, a link, or a folder with all that is in it. No link is followed, and every failure is an
/// `Error`.
namespace wexla::FileTree {

/// The bytes of all its files.
qint64 size(const QString& path);

/// Copies to a path that must be free, with links, modes and times, and returns once the content is on
/// the disk. After a failure a part of the copy may be left.
void copy(const QString& source, const QString& destination);

/// Whether the two are separate items with the same names, bytes and link targets.
bool areDuplicates(const QString& first, const QString& second);

/// Throws the permission error at which `remove` would stop halfway.
void requireRemovable(const QString& path);

/// Removes whatever is at the path, if anything, the user's own read-only folders included.
void remove(const QString& path);

} // namespace wexla::FileTree
