#pragma once

#include "Support/RawValue.h"

#include <QHash>
#include <QString>

#include <optional>

namespace wexla {

enum class UpdateStatus {
    upToDate,
    updateAvailable,
    /// No source named a version for the product.
    unchecked,
    /// The installed version is unknown.
    unavailable,
};

constexpr auto enumCases(UpdateStatus)
{
    return std::to_array<EnumCase<UpdateStatus>>({
        {UpdateStatus::upToDate, "upToDate"},
        {UpdateStatus::updateAvailable, "updateAvailable"},
        {UpdateStatus::unchecked, "unchecked"},
        {UpdateStatus::unavailable, "unavailable"},
    });
}

/// The update state of one plug-in.
struct UpdateInfo {
    UpdateStatus status = UpdateStatus::unchecked;
    std::optional<QString> installedVersion;
    std::optional<QString> latestVersion;
    /// The update has a higher major version.
    bool isPaidUpgrade = false;
    /// Who named the latest version; see `UpdateSourceLabel`.
    std::optional<QString> source;

    bool operator==(const UpdateInfo&) const = default;
};

/// Keyed by `Plugin::id`.
using UpdateResults = QHash<QString, UpdateInfo>;

} // namespace wexla
