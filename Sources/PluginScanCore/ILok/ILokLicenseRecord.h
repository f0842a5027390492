#pragma once

#include <QString>

#include <vector>

namespace wexla {

class JsonReader;
class JsonWriter;

/// One row of the user's iLok licence list, each cell exactly as it was exported.
struct ILokLicenseRecord {
    QString productName;
    QString publisher;
    QString subtype;
    QString expiration;
    QString depositDate;
    QString type;
    QString status;
    QString activationLocation;
    QString activations;
    QString publisherLicenseID;
    QString licenseRef;

    /// The same for one licence in every export. It ends in "|", so that followed by a product key
    /// it identifies the suggestion of that product for this row.
    QString rowIdentity() const;

    /// The first record of each row identity, in their order.
    static std::vector<ILokLicenseRecord> deduplicated(const std::vector<ILokLicenseRecord>& records);

    static ILokLicenseRecord fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const ILokLicenseRecord&) const = default;
};

} // namespace wexla
