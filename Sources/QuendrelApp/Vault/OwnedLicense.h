#pragma once

#include "PluginScanCore/ILok/ILokLicenseRecord.h"
#include "QuendrelApp/Appearance/Cells/Cell.h"

#include <optional>
#include <vector>

namespace wexla {

class ScanModel;

/// A product for which the user owns iLok licences.
struct OwnedLicense {
    /// The product key.
    QString id;
    QString name;
    std::optional<QString> manufacturer;
    std::vector<ILokLicenseRecord> records;
    /// Of the plug-in that stands for the product; nothing if it is not installed.
    std::optional<QString> pluginID;

    bool operator==(const OwnedLicense&) const = default;
};

/// Sorted by name.
std::vector<OwnedLicense> ownedLicenses(const ScanModel& model);

Cell ownedLicenseRow(const OwnedLicense& item);

} // namespace wexla
