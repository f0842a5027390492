#pragma once

#include <QString>

#include <optional>

namespace wexla::BundleSize {

/// The disk space taken by the regular files below the path, leaving hidden ones out.
/// Nothing when the path does not exist.
std::optional<qint64> allocatedBytes(const QString& path);

} // namespace wexla::BundleSize
