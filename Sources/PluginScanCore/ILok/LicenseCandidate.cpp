/*
 * Groups the protected, non-AAX plug-ins of a scan by product key and pairs each product with the
 * licence entry already stored under that key. `iLokCandidates` only reads the user data.
 * `seedLicenseStubs` runs it first, then writes a stub for each candidate whose `entry` is empty.
 */
#include "PluginScanCore/ILok/LicenseCandidate.h"

#include "PluginScanCore/Inventory/ScanResult.h"
#include "PluginScanCore/Store/UserData.h"
#include "Support/Collections.h"
#include "Support/Json.h"
#include "Support/Text.h"

namespace wexla {
namespace {

/// Every AAX bundle carries the protection's signature, whether it needs a licence or not.
bool suggestsLicense(const Plugin& plugin)
{
    return plugin.isProtected && plugin.format != PluginFormat::aax;
}

LicenseEntry stubFor(const LicenseCandidate& candidate)
{
    return {
        .pluginKey = candidate.productKey,
        .licenseType = "iLok",
        .notes = "auto-detected from PACE (" + candidate.formats.join(u'/') + ")",
    };
}

} // namespace

LicenseCandidate LicenseCandidate::fromJson(const JsonReader& json)
{
    return {
        .productKey = json["productKey"].as<QString>(),
        .name = json["name"].as<QString>(),
        .manufacturer = json["manufacturer"].optional<QString>(),
        .formats = json["formats"].as<QStringList>(),
        .entry = json["entry"].optional<LicenseEntry>(),
    };
}

void LicenseCandidate::toJson(JsonWriter& json) const
{
    json.set("productKey", productKey);
    json.set("name", name);
    json.set("manufacturer", manufacturer);
    json.set("formats", formats);
    json.set("entry", entry);
}

std::vector<LicenseCandidate> iLokCandidates(const ScanResult& scanResult, const UserData& data)
{
    QMap<QString, std::vector<Plugin>> products;
    // Filtering comes before grouping, so a product found as protected AAX and protected VST3
    // lists only VST3 among its formats.
    for (const Plugin& plugin : filtered(scanResult.plugins, suggestsLicense))
        products[plugin.productKey()].push_back(plugin);

    std::vector<LicenseCandidate> candidates;
    for (const auto& [key, plugins] : products.asKeyValueRange()) {
        // The set keeps a format once even if it is installed twice; it has no fixed order, hence
        // the sort below.
        const auto formats =
            mapped<QSet<QString>>(plugins, [](const Plugin& plugin) { return rawValue(plugin.format); });
        candidates.push_back({
            .productKey = key,
            .name = plugins.front().name,
            .manufacturer = plugins.front().manufacturer,
            .formats = Text::sorted(formats.values()),
            .entry = lookUp(data.licenses, key),
        });
    }
    // The map runs by product key, which usually starts with the vendor, so ordering by name needs
    // its own pass.
    sortByKey(
        candidates, [](const LicenseCandidate& candidate) { return Text::lowercased(candidate.name); },
        Text::less);
    return candidates;
}

qsizetype seedLicenseStubs(const ScanResult& scanResult, UserData& data)
{
    // Candidate keys are unique, so the growth equals the stubs added: 10 entries before and 13
    // after returns 3.
    const qsizetype before = data.licenses.size();
    for (const LicenseCandidate& candidate : iLokCandidates(scanResult, data)) {
        if (!candidate.entry)
            data.licenses.insert(candidate.productKey, stubFor(candidate));
    }
    return data.licenses.size() - before;
}

} // namespace wexla
