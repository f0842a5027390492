#pragma once

#include "PluginScanCore/Store/LicenseEntry.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace wexla {

struct ScanResult;
struct UserData;

/// An installed product that probably needs an iLok licence.
struct LicenseCandidate {
    QString productKey;
    QString name;
    std::optional<QString> manufacturer;
    /// The raw values of the formats that are copy-protected, sorted.
    QStringList formats;
    std::optional<LicenseEntry> entry;

    static LicenseCandidate fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const LicenseCandidate&) const = default;
};

/// The products with a copy-protected bundle in a format other than AAX, by name.
std::vector<LicenseCandidate> iLokCandidates(const ScanResult& scanResult, const UserData& data);

/// Gives each candidate that has no licence note a placeholder, and returns how many it added.
qsizetype seedLicenseStubs(const ScanResult& scanResult, UserData& data);

} // namespace wexla
