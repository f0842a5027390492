#pragma once

#include "Support/RawValue.h"

#include <QString>

#include <optional>

/// Reads the free-text columns of a licence row for the screens.
namespace wexla::ILokLicenseDisplay {

enum class Status { active, expired, surrendered };

constexpr auto enumCases(Status)
{
    return std::to_array<EnumCase<Status>>({
        {Status::active, "active"},
        {Status::expired, "expired"},
        {Status::surrendered, "surrendered"},
    });
}

struct ActivationCounts {
    qint64 used = 0;
    qint64 total = 0;

    bool operator==(const ActivationCounts&) const = default;
};

/// Nothing for a text that names no known status; the screens then show it as it stands.
std::optional<Status> status(const QString& text);

/// From a text such as "2 of 3 activations used".
std::optional<ActivationCounts> activationCounts(const QString& text);

/// The key of the badge's text, for `localized`.
QString localizationKey(Status status);

/// The name of the brand colour of the badge.
QString colorName(Status status);

} // namespace wexla::ILokLicenseDisplay
