/*
 * Gives a licence row its identity, removes duplicates by it, and converts the row to and from
 * JSON. Both JSON directions walk the same table of fields, so a field added there is read and
 * written alike.
 */
#include "PluginScanCore/ILok/ILokLicenseRecord.h"

#include "Support/Json.h"

#include <QSet>
#include <QStringList>

#include <array>

namespace wexla {

namespace {

struct Field {
    const char* key;
    QString ILokLicenseRecord::*member;
};

// The keys are the stored form: after a change to one, records written earlier are no longer read
// under it.
constexpr auto fields = std::to_array<Field>({
    {"productName", &ILokLicenseRecord::productName},
    {"publisher", &ILokLicenseRecord::publisher},
    {"subtype", &ILokLicenseRecord::subtype},
    {"expiration", &ILokLicenseRecord::expiration},
    {"depositDate", &ILokLicenseRecord::depositDate},
    {"type", &ILokLicenseRecord::type},
    {"status", &ILokLicenseRecord::status},
    {"activationLocation", &ILokLicenseRecord::activationLocation},
    {"activations", &ILokLicenseRecord::activations},
    {"publisherLicenseID", &ILokLicenseRecord::publisherLicenseID},
    {"licenseRef", &ILokLicenseRecord::licenseRef},
});

} // namespace

QString ILokLicenseRecord::rowIdentity() const
{
    // The identifiers take precedence, so a row with one keeps its identity when its status or
    // activations change. A reference "R7" gives "R7|". Without either identifier the other nine
    // cells stand in, and a change to any of them makes a new identity. Dismissed suggestions are
    // recognised by IDs built from this text, so a new format would bring them back.
    if (!licenseRef.isEmpty())
        return licenseRef + '|';
    if (!publisherLicenseID.isEmpty())
        return publisherLicenseID + '|';
    const QStringList cells{productName, publisher,          subtype,    expiration, depositDate, type,
                            status,      activationLocation, activations};
    return cells.join('|') + '|';
}

std::vector<ILokLicenseRecord> ILokLicenseRecord::deduplicated(const std::vector<ILokLicenseRecord>& records)
{
    QSet<QString> seen;
    std::vector<ILokLicenseRecord> kept;
    for (const ILokLicenseRecord& record : records) {
        // Later records with the same identity are dropped even if their other cells differ.
        if (const QString identity = record.rowIdentity(); !seen.contains(identity)) {
            seen.insert(identity);
            kept.push_back(record);
        }
    }
    return kept;
}

ILokLicenseRecord ILokLicenseRecord::fromJson(const JsonReader& json)
{
    ILokLicenseRecord record;
    for (const auto& [key, member] : fields)
        record.*member = json[key].as<QString>();
    return record;
}

void ILokLicenseRecord::toJson(JsonWriter& json) const
{
    for (const auto& [key, member] : fields)
        json.set(key, this->*member);
}

} // namespace wexla
