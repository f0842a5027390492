/*
 * Stars, pins, hides and version marks all pass through two methods, `mark` for sets of keys and
 * `markVersion` for versions per product. The callers choose a descriptor whose member pointers
 * name the published field in `Library` and the stored one in `UserData`. The request is compared
 * with the published state, the stored data is changed through `edit`, and the opposite call is
 * registered for Undo. `edit` also republishes the fields, so these methods announce nothing
 * themselves.
 */
#include "QuendrelApp/Model/ScanModel.h"
#include "Support/Collections.h"
#include "Support/Text.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {
namespace {

void setMarked(QSet<QString>& stored, const QSet<QString>& keys, bool marked)
{
    stored = marked ? stored + keys : stored - keys;
}

void setMarked(QStringList& stored, const QSet<QString>& keys, bool marked)
{
    // Taking the keys out first avoids duplicates and moves a key marked again to the end. Sorting
    // matters because a QSet has no fixed order. For example, a, c, b marked with c and d becomes
    // a, b, c, d.
    stored.removeIf([&](const QString& key) { return keys.contains(key); });
    if (marked)
        stored += Text::sorted(keys.values());
}

QSet<QString> productKeys(const std::vector<Plugin>& plugins)
{
    return mapped<QSet<QString>>(plugins, &Plugin::productKey);
}

} // namespace

/// A set of keys that the user adds to and takes from.
struct ScanModel::MarkSet {
    QSet<QString> Library::*published;
    // A list where the order of marking is kept, a set where it is not. `std::visit` in `mark`
    // picks the matching `setMarked`.
    std::variant<QStringList UserData::*, QSet<QString> UserData::*> stored;
    // These complete the "Couldn't …" message of a failed save. The undo step gets its own name
    // from the caller.
    const char* markAction;
    const char* unmarkAction;

    static const MarkSet stars, pins, hiddenVendors, hiddenProducts;
};

constexpr ScanModel::MarkSet ScanModel::MarkSet::stars{&Library::starred, &UserData::starred,
                                                       "save the stars", "save the stars"};
constexpr ScanModel::MarkSet ScanModel::MarkSet::pins{&Library::pinned, &UserData::pinned, "save the pin",
                                                      "save the pin"};
constexpr ScanModel::MarkSet ScanModel::MarkSet::hiddenVendors{
    &Library::hiddenVendors, &UserData::hiddenVendors, "hide this vendor", "show this vendor"};
constexpr ScanModel::MarkSet ScanModel::MarkSet::hiddenProducts{
    &Library::hiddenProducts, &UserData::hiddenProducts, "hide these plugins", "show this plugin"};

/// A version that the user sets or clears for a product.
struct ScanModel::MarkMap {
    VersionMarks Library::*published;
    VersionMarks UserData::*stored;
    const char* action;
};

bool ScanModel::setStarred(const std::vector<Plugin>& plugins, bool starred)
{
    return mark(MarkSet::stars, productKeys(plugins), starred,
                starred ? localized("Star") : localized("Unstar"));
}

bool ScanModel::setPinned(const Plugin& plugin, bool pinned)
{
    return mark(MarkSet::pins, {plugin.productKey()}, pinned, localized("Pin to top"));
}

bool ScanModel::hideVendorKey(const QString& key, const QString& name)
{
    return mark(MarkSet::hiddenVendors, {key}, true, name);
}

bool ScanModel::unhideVendorKey(const QString& key, const QString& name)
{
    return mark(MarkSet::hiddenVendors, {key}, false, name);
}

bool ScanModel::hideProducts(const std::vector<Plugin>& plugins)
{
    return mark(MarkSet::hiddenProducts, productKeys(plugins), true, localized("Hide"));
}

bool ScanModel::unhideProductKeys(const QSet<QString>& keys, const QString& name)
{
    return mark(MarkSet::hiddenProducts, keys, false, name);
}

/// Saves, and later undoes, only the difference that the user saw, so another instance's marks survive.
bool ScanModel::mark(const MarkSet& set, const QSet<QString>& keys, bool marked, const QString& name)
{
    const QSet<QString>& published = m_library.*set.published;
    // A copy, taken before `edit` changes the set behind `published`. If a and b are starred and
    // the user stars b and c, the difference is c, so Undo unstars c and leaves b.
    const QSet<QString> difference = marked ? keys - published : keys & published;
    if (difference.isEmpty())
        return false;

    const bool saved = edit(marked ? set.markAction : set.unmarkAction, [&](UserData& data) {
        std::visit([&](auto stored) { setMarked(data.*stored, difference, marked); }, set.stored);
        return true;
    });
    // The undo step calls `mark` again with the flag turned, which compares with the state
    // published at that time and registers the step back.
    if (saved)
        registerUndo(name, [=, this] { mark(set, difference, !marked, name); });
    return saved;
}

bool ScanModel::snoozeUpdate(const Plugin& plugin)
{
    // A plugin without an entry in `updates()`, or without a known version, offers nothing, so
    // nothing is snoozed.
    const std::optional<QString> offered = updates().value(plugin.id()).latestVersion;
    return offered && setSnoozed(plugin.productKey(), offered, localized("Snooze Update"));
}

bool ScanModel::setSnoozed(const QString& productKey, const std::optional<QString>& version,
                           const QString& name)
{
    // This temporary descriptor lasts only for the call, and the undo step in `markVersion`
    // captures a copy of it.
    return markVersion({&Library::snoozedUpdates, &UserData::snoozedUpdates, "save the snooze"}, productKey,
                       version, name);
}

bool ScanModel::setManualUpToDate(const QString& productKey, const std::optional<QString>& version,
                                  const QString& name)
{
    return markVersion({&Library::manualUpToDate, &UserData::manualUpToDate, "save the up-to-date mark"},
                       productKey, version, name);
}

bool ScanModel::markVersion(const MarkMap& map, QString productKey, std::optional<QString> version,
                            const QString& name)
{
    // An absent mark equals an empty `version`, so clearing what is not set ends here without a
    // save.
    if (lookUp(m_library.*map.published, productKey) == version)
        return false;

    std::optional<QString> previous;
    const bool saved = edit(map.action, [&](UserData& data) {
        VersionMarks& stored = data.*map.stored;
        // Read from the store, which another instance may have changed since the last publish. If
        // there was no mark, `previous` stays empty and Undo removes the new one.
        previous = lookUp(stored, productKey);
        if (version)
            stored.insert(productKey, *version);
        else
            stored.remove(productKey);
        return true;
    });
    if (saved)
        registerUndo(name, [=, this] { markVersion(map, productKey, previous, name); });
    return saved;
}

} // namespace wexla
