#pragma once

#include <QString>

/// Paths as texts. Nothing here looks at the file system.
namespace wexla::Paths {

/// With exactly one separator between the two.
QString join(const QString& folder, const QString& relativePath);

/// "/a/b.vst3/" gives "b.vst3"; the root gives "/".
QString lastComponent(const QString& path);
/// "/a/b" gives "/a", "/a" gives "/", and "a" gives "".
QString parent(const QString& path);
/// "/a/b.tar.GZ" gives "GZ"; a name that only begins with a dot has no extension.
QString extension(const QString& path);
/// The last component without its extension.
QString stem(const QString& path);

/// Without empty, "." and ".." components and without a trailing separator.
QString standardized(const QString& path);

/// Whether the path lies below the folder, at any depth, once both are standardized.
bool isInside(const QString& path, const QString& folder);

/// Whether the path is absolute, ends in a name and has no "..", which after a link does not lead back
/// to where the text says.
bool isPlain(const QString& path);

/// Whether the text names an entry of a folder, and so cannot lead out of it.
bool isFileName(const QString& text);

} // namespace wexla::Paths
