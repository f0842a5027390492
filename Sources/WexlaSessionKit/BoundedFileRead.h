#pragma once

#include "Support/Files.h"

namespace wexla::BoundedFileRead {

/// Nothing for a link, for anything but a regular file, for a file over the limit and for a failed read.
inline std::optional<QByteArray> boundedRegularFileContents(const QString& path, qint64 maxBytes)
{
    return attempt([&] { return Files::read(path, maxBytes, Links::noFollow); });
}

} // namespace wexla::BoundedFileRead
