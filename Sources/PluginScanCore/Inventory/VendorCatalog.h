#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace wexla {

struct VendorEntry {
    QString canonical;
    /// The vendor keys that mean this vendor, that of `canonical` among them.
    QStringList aliases;
    std::optional<QString> downloadsURL;
    QStringList updaterBundleIDs;
    /// As on a Mac; see `Locations::inSystem`.
    QStringList updaterPaths;
};

/// Turns the many spellings of a vendor into one key and, for known vendors, one name.
namespace VendorCatalog {

const std::vector<VendorEntry>& entries();

/// The vendor key: "Waves Audio" and "waves-audio" both give "wavesaudio".
QString normalize(const std::optional<QString>& vendor);

/// The row that has the vendor's whole key among its aliases, or null.
const VendorEntry* entry(const std::optional<QString>& vendor);

/// The directory's name, else the vendor's own spelling, else "Unknown".
QString canonicalName(const std::optional<QString>& vendor);

} // namespace VendorCatalog
} // namespace wexla
