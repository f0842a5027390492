#pragma once

#include <QString>

/// A version is its runs of digits, compared as numbers from the left; a missing one counts as 0.
namespace wexla::VersionCompare {

bool isNewer(const QString& version, const QString& than);
bool hasHigherMajor(const QString& version, const QString& than);

/// False for a text without a digit, which would compare as "0".
bool isVersion(const QString& text);

} // namespace wexla::VersionCompare
