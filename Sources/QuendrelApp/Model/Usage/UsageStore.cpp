/*
 * Stores usage counts as JSON in the support folder and merges new scan results into them. merge()
 * works on the entries already in memory, so load() has to come first if the saved counts are to
 * be kept. It leaves the entries sorted by count, which topUsed() relies on when it takes the
 * first few.
 */
#include "QuendrelApp/Model/Usage/UsageStore.h"

#include "Platform/Locations.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/Log.h"
#include "Support/Paths.h"

#include <QHash>
#include <QMap>

#include <limits>

namespace wexla {
namespace {

using Entries = std::vector<UsageStore::UsageEntry>;

// The top level of the file. Writing always produces the object form, so a file in the older array
// form is converted by the next save.
struct Envelope {
    qint64 sessionCount = 0;
    Entries entries;

    static Envelope fromJson(const JsonReader& json)
    {
        // Early versions wrote the entries alone.
        if (json.raw().isArray()) {
            // The bare array has no session count, so any entries at all stand for one session,
            // and an empty array for none.
            const auto entries = json.as<Entries>();
            return {.sessionCount = entries.empty() ? 0 : 1, .entries = entries};
        }
        return {.sessionCount = json["sessionCount"].as<qint64>(), .entries = json["entries"].as<Entries>()};
    }

    void toJson(JsonWriter& json) const
    {
        json.set("sessionCount", sessionCount);
        json.set("entries", entries);
    }
};

/// The stored number may be anything; what is added is never negative.
qint64 saturatingSum(qint64 stored, qint64 added)
{
    // Lowers the stored number first, so the addition cannot overflow. With 5 to add to a stored
    // maximum minus 2, the minimum is the maximum minus 5, and the sum is exactly the maximum.
    return std::min(stored, std::numeric_limits<qint64>::max() - added) + added;
}

} // namespace

QString UsageStore::UsageEntry::lastSeenShort() const
{
    return lastSeen.dateTime().date().toString(Qt::ISODate);
}

UsageStore::UsageEntry UsageStore::UsageEntry::fromJson(const JsonReader& json)
{
    return {
        .productKey = json["productKey"].as<QString>(),
        .name = json["name"].as<QString>(),
        .vendor = json["vendor"].optional<QString>(),
        .count = json["count"].as<qint64>(),
        .lastSeen = json["lastSeen"].as<Date>(),
    };
}

void UsageStore::UsageEntry::toJson(JsonWriter& json) const
{
    json.set("productKey", productKey);
    json.set("name", name);
    json.set("vendor", vendor);
    json.set("count", count);
    json.set("lastSeen", lastSeen);
}

QString UsageStore::url()
{
    return Locations::inSupportFolder("usage.json");
}

UsageStore UsageStore::load()
{
    const auto decode = [] { return Json::decode<Envelope>(Files::read(url()), JsonDates::iso8601); };
    // Any failure to read or decode gives a default envelope, so counting starts again from zero.
    const Envelope stored = attempt(decode).value_or(Envelope());
    return {.entries = stored.entries, .sessionCount = stored.sessionCount};
}

void UsageStore::save() const
{
    const Envelope envelope{.sessionCount = sessionCount, .entries = entries};
    try {
        // The support folder may not exist yet at the first save.
        Files::createDirectories(Paths::parent(url()));
        Files::writeAtomically(url(), Json::encode(envelope, JsonLayout::compact, JsonDates::iso8601));
    } catch (const Error& error) {
        logLine("UsageStore: couldn't save: " + errorDescription(error));
    }
}

void UsageStore::merge(const SessionUsageScanner::Summary& summary, Date now)
{
    // Keyed by product, so that each hit finds its entry. If the file holds a key twice, the later
    // entry replaces the earlier one and their counts are not added.
    QMap<QString, UsageEntry> byKey;
    for (const UsageEntry& entry : entries)
        byKey[entry.productKey] = entry;
    for (const SessionUsageScanner::Hit& hit : summary.hits) {
        // Name, vendor and date come from the new hit, and only the count builds on the old entry:
        // 7 stored and 3 found give 10. An unknown key counts from 0.
        byKey[hit.productKey] = {
            .productKey = hit.productKey,
            .name = hit.name,
            .vendor = hit.vendor,
            .count = saturatingSum(byKey.value(hit.productKey).count, hit.count),
            .lastSeen = now,
        };
    }

    // The map yields its values in key order, and the stable sort keeps that order among equal
    // counts, so ties do not change places between runs.
    entries.assign(byKey.cbegin(), byKey.cend());
    std::ranges::stable_sort(entries, std::greater(), &UsageEntry::count);
    sessionCount = saturatingSum(sessionCount, summary.sessionsParsed);
    save();
}

Entries UsageStore::topUsed(std::size_t count, const std::vector<Plugin>& allPlugins) const
{
    // Asking for more entries than there are gives them all.
    Entries top(entries.begin(), entries.begin() + std::ptrdiff_t(std::min(count, entries.size())));
    if (top.empty())
        return top;

    // Points into allPlugins, which outlives this table.
    QHash<QString, const Plugin*> installed;
    for (const Plugin& plugin : allPlugins) {
        const QString key = SessionUsageScanner::productKey(plugin.manufacturer.value_or(""), plugin.name);
        // Several installed plug-ins can share a key, for instance one product in several formats;
        // the first in the list gives the name.
        if (!installed.contains(key))
            installed.insert(key, &plugin);
    }
    for (UsageEntry& entry : top) {
        // A product that is not installed gives a null pointer and keeps the name and vendor from
        // its session.
        if (const Plugin* const plugin = installed.value(entry.productKey)) {
            entry.name = plugin->name;
            entry.vendor = plugin->manufacturer;
        }
    }
    return top;
}

} // namespace wexla
