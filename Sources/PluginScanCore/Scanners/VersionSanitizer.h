#pragma once

#include <QString>

#include <optional>

namespace wexla::VersionSanitizer {

/// A plain dotted version where the text holds one: "Version 2.1 (build 5)" gives "2.1" and
/// "0x010203" gives "1.2.3". Any other text comes back unchanged.
std::optional<QString> sanitize(const std::optional<QString>& raw);

} // namespace wexla::VersionSanitizer
