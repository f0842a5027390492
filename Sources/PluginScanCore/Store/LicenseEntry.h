#pragma once

#include <QString>

#include <optional>

namespace wexla {

class JsonReader;
class JsonWriter;

/// The user's note on the licence of one product.
struct LicenseEntry {
    /// The product key under which the entry is filed.
    QString pluginKey;
    QString licenseType = "unknown";
    // These two are secrets: read from JSON if they are there, but never written to it.
    std::optional<QString> serial;
    std::optional<QString> iLokAccount;

    std::optional<QString> expiry;
    std::optional<QString> notes;

    static LicenseEntry fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const LicenseEntry&) const = default;
};

} // namespace wexla
