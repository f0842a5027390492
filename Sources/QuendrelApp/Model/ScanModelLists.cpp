/*
 * Creates, renames and deletes named lists of product keys, and adds or removes their members. A
 * change is made inside `edit`, on data just loaded, and a lambda that returns false keeps it from
 * being saved. After a save the method registers its inverse, except for an unconfirmed deletion.
 * The inverse ends in another of these methods, so running it registers the way back, which gives
 * redo.
 */
#include "QuendrelApp/Model/ScanModel.h"
#include "Support/Collections.h"
#include "Support/Text.h"
#include "Support/Uuid.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {
namespace {

QStringList distinctProductKeys(const std::vector<Plugin>& plugins)
{
    auto keys = mapped<QStringList>(plugins, &Plugin::productKey);
    keys.removeDuplicates();
    return keys;
}

} // namespace

ScanModel::InstalledCount ScanModel::namedListInstalledCount(const QString& listID) const
{
    return {markedRows().installedCount(listID), namedList(listID).value_or(NamedList()).productKeys.size()};
}

std::optional<QString> ScanModel::createNamedList(const QString& name,
                                                  const std::vector<Plugin>& initialMembers)
{
    // A name made only of spaces is empty once trimmed, and is refused before the store is
    // touched.
    const NamedList list{newUuid(), Text::trimmed(name), distinctProductKeys(initialMembers), Date::now()};
    if (list.name.isEmpty() || !addNamedList(list, "save the new list", localized("New list")))
        return std::nullopt;
    return list.id;
}

bool ScanModel::addNamedList(const NamedList& list, const QString& action, const QString& name)
{
    const bool saved = edit(action, [&](UserData& data) {
        // When a deletion is undone, the list may already be back in the store; it is then not
        // added a second time.
        if (data.namedList(list.id))
            return false;
        data.addNamedList(list);
        return true;
    });
    if (saved)
        registerUndo(name, [this, id = list.id] { removeNamedList(id, true); });
    return saved;
}

// The id is taken by value because `edit` publishes new lists: a reference into the old ones could
// dangle before the undo step copies it.
bool ScanModel::renameNamedList(QString id, const QString& newName)
{
    const QString name = Text::trimmed(newName);
    const std::optional<NamedList> shown = namedList(id);
    if (name.isEmpty() || !shown || Text::equal(shown->name, name))
        return false;

    QString oldName;
    const bool saved = edit("rename the list", [&](UserData& data) {
        std::optional<NamedList> stored = data.namedList(id);
        if (!stored)
            return false;
        // The old name is taken from the store, not from the published list, so Undo brings back
        // what this save replaced.
        oldName = std::exchange(stored->name, name);
        return data.upsertNamedList(*stored);
    });
    if (saved)
        registerUndo(localized("Rename list"), [=, this] { renameNamedList(id, oldName); });
    return saved;
}

bool ScanModel::removeNamedList(QString id, bool confirmed)
{
    if (!namedList(id))
        return false;

    // Holds the list as the store had it, so Undo restores it under the same id and with its
    // members.
    std::optional<NamedList> removed;
    const bool saved = edit("delete the list", [&](UserData& data) {
        removed = data.removeNamedList(id);
        return removed.has_value();
    });
    if (saved && confirmed) {
        const QString name = localized("Delete list");
        registerUndo(name, [=, this] { addNamedList(*removed, "restore the list", name); });
    }
    return saved;
}

bool ScanModel::addPluginsToList(const std::vector<Plugin>& plugins, const QString& listID)
{
    return !plugins.empty() && namedList(listID)
           && addMembers(distinctProductKeys(plugins), listID, "add to the list");
}

bool ScanModel::addMembers(const QStringList& keys, QString listID, const QString& action)
{
    QStringList added;
    const bool saved = edit(action, [&](UserData& data) {
        const std::optional<NamedList> before = data.namedList(listID);
        if (!data.addMembers(keys, listID))
            return false;
        // Relies on new members being appended. With a and b in the list, adding b and c gives a,
        // b, c; what lies past the old size is c, so Undo removes c and leaves b.
        added = data.namedList(listID)->productKeys.sliced(before->productKeys.size());
        return true;
    });
    if (saved)
        registerUndo(localized("Add to list"), [=, this] { removeProductKeysFromList(added, listID); });
    return saved;
}

bool ScanModel::removeProductKeysFromList(QStringList keys, QString listID)
{
    // Only keys that were really taken out reach the undo step. If there are none, nothing is
    // saved or registered.
    QStringList removed;
    const bool saved = edit("remove from the list", [&](UserData& data) {
        removed = data.removeMembers(keys, listID);
        return !removed.isEmpty();
    });
    if (saved)
        registerUndo(localized("Remove from list"),
                     [=, this] { addMembers(removed, listID, "restore list members"); });
    return saved;
}

} // namespace wexla
