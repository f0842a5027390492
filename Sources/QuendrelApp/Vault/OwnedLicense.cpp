/*
 * Turns the model's visible iLok records, which are grouped by product key, into one item for each
 * product, and draws such an item as a cell. ownedLicenses() looks up the installed plug-in for
 * each key and copies what the row needs, so ownedLicenseRow() works without the model.
 */
#include "QuendrelApp/Vault/OwnedLicense.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "QuendrelApp/Vault/ILokPresentation.h"
#include "Support/Collation.h"
#include "Support/Collections.h"

namespace wexla {
namespace {

// The records must not be empty, as front() is undefined then; ownedLicenses() skips such keys. An
// installed plug-in supplies the name and manufacturer, with the first record's publisher standing
// in for a missing manufacturer. Without a plug-in both come from that record.
OwnedLicense ownedLicense(const QString& key, const std::vector<ILokLicenseRecord>& records,
                          const PluginRowPtr& installed)
{
    const ILokLicenseRecord& first = records.front();
    if (!installed)
        return {key, first.productName, first.publisher, records, std::nullopt};
    const Plugin& plugin = installed->plugin;
    return {key, plugin.name, plugin.manufacturer.value_or(first.publisher), records, installed->id};
}

Cell recordRow(const ILokLicenseRecord& record)
{
    return Cells::row({iLokStatusBadge(record), expiryCell(record.expiration),
                       Cells::when(!record.depositDate.isEmpty(),
                                   Cells::text(localized("deposited %@", record.depositDate), Styles::faint)),
                       Cells::text(iLokActivationText(record.activations), Styles::faint),
                       Cells::text(record.activationLocation, Styles::faint)},
                      {.spacing = Metrics::roomy});
}

} // namespace

std::vector<OwnedLicense> ownedLicenses(const ScanModel& model)
{
    // The map is held in a local because the loop's key and records refer into it.
    const ScanModel::ILokLicenses licenses = model.visibleILokLicenses();
    std::vector<OwnedLicense> owned;
    for (const auto& [key, records] : licenses.asKeyValueRange()) {
        if (!records.empty())
            owned.push_back(ownedLicense(key, records, model.productKeyIndex().value(key)));
    }
    sortByKey(owned, [](const OwnedLicense& item) { return Collation::key(item.name); });
    return owned;
}

Cell ownedLicenseRow(const OwnedLicense& item)
{
    std::vector<Cell> lines{Cells::row(
        {Cells::text(item.name, Styles::name), Cells::text(item.manufacturer, Styles::caption),
         Cells::when(!item.pluginID, Cells::badge(localized("Not currently installed"), Tint::secondary)),
         Cells::stretch(), Cells::count(std::ssize(item.records))},
        {.spacing = Metrics::spacing})};
    // A product with two records takes three lines, its heading and one for each record. The vault
    // list uses the number of records as the row's height class, so the number of lines must
    // depend on nothing else.
    for (const ILokLicenseRecord& record : item.records)
        lines.push_back(recordRow(record));
    return Cells::column(std::move(lines), Metrics::close);
}

} // namespace wexla
