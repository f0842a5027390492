/*
 * Edits the user's data in memory and converts it to and from JSON. Lists and suggestions are
 * found by id with a linear search; an unknown id changes nothing, which the return value tells,
 * except that adding a list appends it. Both conversions walk one table of keys and fields, so a
 * field that is not in the table is neither read nor written.
 */
#include "PluginScanCore/Store/UserData.h"

#include "Support/Collections.h"
#include "Support/Json.h"

#include <algorithm>

namespace wexla {

namespace {

/// Calls `visit` with the JSON key and the field of everything that is stored.
template <class Data, class Visit>
void forEachStoredField(Data& data, Visit visit)
{
    // The keys are the stored format: data saved under an old key is no longer found once the key
    // is renamed. Reading passes mutable data and writing passes const data, hence the template.
    visit("licenses", data.licenses);
    visit("starred", data.starred);
    visit("tags", data.tags);
    visit("pinned", data.pinned);
    visit("hiddenVendors", data.hiddenVendors);
    visit("hiddenProducts", data.hiddenProducts);
    visit("vaultItems", data.vaultItems);
    visit("iLokLicenses", data.iLokLicenses);
    visit("pendingILokSuggestions", data.pendingILokSuggestions);
    visit("dismissedILokSuggestionIDs", data.dismissedILokSuggestionIDs);
    visit("snoozedUpdates", data.snoozedUpdates);
    visit("manualUpToDate", data.manualUpToDate);
    visit("trashedUninstalls", data.trashedUninstalls);
    visit("namedLists", data.namedLists);
}

} // namespace

std::optional<NamedList> UserData::namedList(const QString& id) const
{
    const auto list = std::ranges::find(namedLists, id, &NamedList::id);
    return list == namedLists.end() ? std::nullopt : std::optional(*list);
}

qsizetype UserData::addNamedList(const NamedList& list)
{
    // For a new id the search ends at the end, so the index equals the old size, which is where
    // push_back puts the list. With two lists stored, a new one gets index 2.
    const qsizetype index = std::ranges::find(namedLists, list.id, &NamedList::id) - namedLists.begin();
    if (index == std::ssize(namedLists))
        namedLists.push_back(list);
    return index;
}

bool UserData::upsertNamedList(const NamedList& list)
{
    const auto stored = std::ranges::find(namedLists, list.id, &NamedList::id);
    if (stored == namedLists.end())
        return false;
    *stored = list;
    return true;
}

std::optional<NamedList> UserData::removeNamedList(const QString& id)
{
    const auto stored = std::ranges::find(namedLists, id, &NamedList::id);
    if (stored == namedLists.end())
        return std::nullopt;
    // Moved out before the erase, which shifts later lists down and invalidates the iterator.
    NamedList removed = std::move(*stored);
    namedLists.erase(stored);
    return removed;
}

bool UserData::addMembers(const QStringList& productKeys, const QString& listID)
{
    const auto list = std::ranges::find(namedLists, listID, &NamedList::id);
    if (list == namedLists.end())
        return false;

    // A set keeps the check quick for long lists. New keys go to the end in the order given, and
    // the present members keep their places.
    const QSet<QString> members(list->productKeys.cbegin(), list->productKeys.cend());
    const QStringList added =
        filtered(productKeys, [&](const QString& key) { return !members.contains(key); });
    list->productKeys += added;
    return !added.isEmpty();
}

QStringList UserData::removeMembers(const QStringList& productKeys, const QString& listID)
{
    const auto list = std::ranges::find(namedLists, listID, &NamedList::id);
    if (list == namedLists.end())
        return {};

    const QSet<QString> leaving(productKeys.begin(), productKeys.end());
    const auto isLeaving = [&](const QString& key) { return leaving.contains(key); };
    // The leaving members have to be copied before removeIf drops them from the list.
    QStringList removed = filtered(list->productKeys, isLeaving);
    list->productKeys.removeIf(isLeaving);
    return removed;
}

bool UserData::confirmSuggestion(const QString& id)
{
    const auto confirmed = std::ranges::find(pendingILokSuggestions, id, &PendingILokSuggestion::id);
    if (confirmed == pendingILokSuggestions.end())
        return false;

    // A copy, because the erase below destroys the suggestion that it is taken from.
    const QString row = confirmed->license.rowIdentity();
    std::vector<ILokLicenseRecord>& filed = iLokLicenses[confirmed->candidateProductKey];
    if (std::ranges::find(filed, row, &ILokLicenseRecord::rowIdentity) == filed.end())
        filed.push_back(confirmed->license);
    // If two suggestions offer the same row to products A and B, confirming the one for A files
    // the row under A and drops both.
    std::erase_if(pendingILokSuggestions, [&](const PendingILokSuggestion& suggestion) {
        return suggestion.license.rowIdentity() == row;
    });
    return true;
}

bool UserData::dismissSuggestion(const QString& id)
{
    const auto dismissed = std::ranges::find(pendingILokSuggestions, id, &PendingILokSuggestion::id);
    if (dismissed == pendingILokSuggestions.end())
        return false;
    // The id is remembered before the erase, since the caller's reference may point into the
    // suggestion itself. Other suggestions for the same row stay pending.
    dismissedILokSuggestionIDs.insert(id);
    pendingILokSuggestions.erase(dismissed);
    return true;
}

UserData UserData::fromJson(const JsonReader& json)
{
    UserData data;
    forEachStoredField(
        data, [&]<class Field>(const char* key, Field& field) { field = json[key].valueOr<Field>(); });
    // Stored rows may repeat, so each product's rows are cleaned up once on loading. Later,
    // confirmSuggestion adds a row only if the product does not have it yet.
    for (std::vector<ILokLicenseRecord>& records : data.iLokLicenses)
        records = ILokLicenseRecord::deduplicated(records);
    return data;
}

void UserData::toJson(JsonWriter& json) const
{
    forEachStoredField(*this, [&](const char* key, const auto& field) { json.set(key, field); });
}

} // namespace wexla
