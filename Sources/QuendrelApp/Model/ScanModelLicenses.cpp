/*
 * Keeps a licence note per product key and merges iLok CSV exports into the stored data. Changes
 * go through `edit`, which loads the store afresh, runs a lambda on it and saves.
 * `publishUserData` leaves `m_licenses` alone, so saving or removing a note updates that map here,
 * after the save. An import reads the file and loads the data first, parses on a copy in the
 * background, then merges the difference into whatever is stored by then.
 */
#include "PluginScanCore/Inventory/ScanResult.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "Support/Collections.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {
namespace {

constexpr auto importAction = "import the iLok license CSV";

/// A secret that the user was not shown, say because the Keychain was locked, is not one they cleared.
void keepUnseenSecrets(LicenseEntry& edited, const LicenseEntry& shown, const LicenseEntry& stored)
{
    // Take a field that comes back empty. If "A1" was shown, the user cleared it and it stays
    // empty; if nothing was shown and the store holds "A1", then "A1" is put back.
    for (const auto secret : {&LicenseEntry::serial, &LicenseEntry::iLokAccount}) {
        if (!Text::nonEmpty(edited.*secret) && !Text::nonEmpty(shown.*secret))
            edited.*secret = stored.*secret;
    }
}

struct ILokImport {
    UserData data;
    ILokImportSummary summary;
};

/// Nothing for a file that is not a licence list, which has imported nothing even though reading it
/// never fails.
std::optional<ILokImport> imported(const QByteArray& csv, UserData data, const std::vector<Plugin>& installed)
{
    // Latin-1 gives every byte a character, so the fallback cannot fail.
    const std::optional<QString> utf8 = Text::fromUtf8(csv);
    const QString text = utf8 ? *utf8 : QString::fromLatin1(csv);
    if (!ILokCSV::namesAColumn(text))
        return std::nullopt;
    // The importer works on this function's own copy of `data`, and has to finish before that copy
    // is moved into the result.
    const ILokImportSummary summary = ILokImporter::importCSV(text, data, ScanResult(installed));
    return ILokImport{std::move(data), summary};
}

/// Carries over only what the import changed, so that whatever was saved while it ran stays.
void mergeImport(UserData& stored, const UserData& before, const UserData& after)
{
    // A product key that the import changed has its stored records replaced as a whole, not one by
    // one.
    for (const auto& [productKey, records] : after.iLokLicenses.asKeyValueRange()) {
        if (records != before.iLokLicenses.value(productKey))
            stored.iLokLicenses.insert(productKey, records);
    }
    // With a and b before, c stored meanwhile and a to d after, only d is added. Without the ids
    // in `before`, a suggestion removed from the store during the import would come back.
    const auto knownIDs =
        mapped<QSet<QString>>(concatenated(before.pendingILokSuggestions, stored.pendingILokSuggestions),
                              &PendingILokSuggestion::id);
    for (const PendingILokSuggestion& suggestion : after.pendingILokSuggestions) {
        if (!knownIDs.contains(suggestion.id))
            stored.pendingILokSuggestions.push_back(suggestion);
    }
}

} // namespace

std::optional<LicenseEntry> ScanModel::licenseEntry(const Plugin& plugin) const
{
    return lookUp(m_licenses, plugin.productKey());
}

bool ScanModel::saveLicense(LicenseEntry entry, const Plugin& plugin)
{
    const QString key = plugin.productKey();
    // The published note stands for what the editor showed. The freshly loaded one may hold more,
    // and `keepUnseenSecrets` needs both to tell them apart.
    const LicenseEntry shown = m_licenses.value(key);
    const bool saved = edit("save the license for “" + plugin.name + "”", [&](UserData& data) {
        keepUnseenSecrets(entry, shown, data.licenses.value(key));
        data.licenses.insert(key, entry);
        return true;
    });
    if (saved) {
        // The lambda has completed `entry` by now, so the published note carries the kept secrets
        // too.
        m_licenses.insert(key, entry);
        announce(Change::licenses);
    }
    return saved;
}

bool ScanModel::removeLicense(const Plugin& plugin)
{
    const QString key = plugin.productKey();
    const bool saved = edit("remove the license for “" + plugin.name + "”", [&](UserData& data) {
        data.licenses.remove(key);
        return true;
    });
    if (saved && m_licenses.remove(key) > 0)
        announce(Change::licenses);
    return saved;
}

ScanModel::ILokLicenses ScanModel::visibleILokLicenses() const
{
    // Removing from the copy leaves the map being walked undisturbed. Records of a product that is
    // not installed have no row to check, and stay.
    ILokLicenses visible = m_iLokLicenses;
    for (const auto& [key, records] : m_iLokLicenses.asKeyValueRange()) {
        const PluginRowPtr installed = productKeyIndex().value(key);
        if (installed && isHidden(*installed))
            visible.remove(key);
    }
    return visible;
}

std::vector<ILokLicenseRecord> ScanModel::iLokRecords(const Plugin& plugin) const
{
    return m_iLokLicenses.value(plugin.productKey());
}

void ScanModel::importILokCSV(const QString& path, const QObject* context, ImportCompletion completion)
{
    // If `context` is destroyed before the import ends, the QPointer turns null and the completion
    // is dropped.
    const auto complete = [receiver = QPointer(context), completion = std::move(completion)](
                              const std::optional<ILokImportSummary>& summary) {
        if (receiver)
            completion(summary);
    };

    const auto csv = attempt([&] { return Files::read(path); });
    if (!csv)
        setLastError(localized("Couldn't read %@.", Paths::lastComponent(path)));
    const std::optional<UserData> before = csv ? loadForEditing(importAction) : std::nullopt;
    if (!before) {
        // Queued, so that a failure is not delivered before this method has returned. The reason
        // has been reported by then.
        QMetaObject::invokeMethod(
            this, [complete] { complete(std::nullopt); }, Qt::QueuedConnection);
        return;
    }

    m_background.run([csv, before, installed = plugins()] { return imported(*csv, *before, installed); },
                     [this, path, before, complete](const std::optional<ILokImport>& result) {
                         if (!result) {
                             setLastError(localized("Couldn't import %@.\nThis file is not an iLok license "
                                                    "list exported from iLok License Manager.",
                                                    Paths::lastComponent(path)));
                             return complete(std::nullopt);
                         }
                         // The store is loaded a second time here. `before` serves only as the
                         // base for finding what the import changed.
                         const bool saved = edit(importAction, [&](UserData& data) {
                             mergeImport(data, *before, result->data);
                             return true;
                         });
                         complete(saved ? std::optional(result->summary) : std::nullopt);
                     });
}

} // namespace wexla
