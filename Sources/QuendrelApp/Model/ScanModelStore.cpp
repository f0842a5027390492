#include "PluginScanCore/Store/StoreErrors.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {

void ScanModel::setStoreLoadWarningPresented(bool presented)
{
    publish(m_isStoreLoadWarningPresented, presented, Change::storeLoadWarning);
}

QString ScanModel::storeLoadWarningText() const
{
    if (!m_storeLoadStatus.isDegraded())
        return {};
    const QString path = m_storeLoadStatus.recoveryPath.value_or(QString());
    if (m_storeLoadStatus.blocksWrites()) {
        return localized(
            "WEXLA Manager couldn't read or safely isolate its data file at:\n\n%@\n\nTo prevent data loss, changes are blocked. Quit WEXLA Manager and copy this file before trying again.",
            path);
    }
    if (m_storeLoadStatus.kind == StoreLoadStatus::Kind::journalSetAside) {
        return localized(
            "WEXLA Manager couldn't fully undo a save that was interrupted, because a Keychain backup that it needed is gone. Where an older secret could not be put back, the newer one was kept. The record of that save was moved to:\n\n%@",
            path);
    }
    return localized(
        "WEXLA Manager couldn't read its data file. The damaged file was moved to:\n\n%@\n\nYour changes will be saved to a new data file. Serial numbers and vault secrets stored in the macOS Keychain were kept and have been restored. Starred items, tags, lists and other settings from the damaged file could not be restored. The backup above will not be changed.",
        path);
}

/// Load, change, save, publish. `action` completes "Couldn't …" if that fails.
bool ScanModel::edit(const QString& action, const DataChange& change)
{
    std::optional<UserData> data = loadForEditing(action);
    if (!data)
        return false;
    if (change(*data))
        return persist(*data, action);

    // Another instance was there first; show what it did.
    publishUserData(*data);
    return false;
}

StoreLoadResult ScanModel::loadAfresh()
{
    StoreLoadResult loaded = m_store.loadResult();
    // Both are said once, by the load that found them.
    if (loaded.status.kind == StoreLoadStatus::Kind::corrupted
        || loaded.status.kind == StoreLoadStatus::Kind::journalSetAside)
        adopt(loaded);
    return loaded;
}

/// Nothing, with the reason reported, when what is loaded could not be saved again.
std::optional<UserData> ScanModel::loadForEditing(const QString& action)
{
    if (m_storeLoadStatus.blocksWrites()) {
        setStoreLoadWarningPresented(true);
        return std::nullopt;
    }
    UserData data = loadAfresh().data;
    if (!reportingFailedSave(action, [&] { requireComplete(data); }))
        return std::nullopt;
    return data;
}

void ScanModel::requireComplete(const UserData& data) const
{
    if (data.keychainHydrationFailed)
        throw KeychainHydrationError(m_store.keychainService());
    if (data.storeReadFailed)
        throw IncompleteStoreSnapshotError();
}

/// Saves what `loadForEditing` gave, and publishes it.
bool ScanModel::persist(const UserData& data, const QString& action)
{
    if (!reportingFailedSave(action, [&] { m_store.save(data); }))
        return false;
    publishUserData(data);
    return true;
}

bool ScanModel::reportingFailedSave(const QString& action, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const Error& error) {
        setLastError(localized("Couldn't %@.\n%@", action, errorDescription(error)));
        return false;
    }
}

/// Takes a load as the whole truth: at the start, and when the data file turns out to be damaged.
void ScanModel::adopt(const StoreLoadResult& loaded)
{
    publish(m_storeLoadStatus, loaded.status, Change::storeLoadWarning);
    setStoreLoadWarningPresented(loaded.status.isDegraded());
    publish(m_licenses, loaded.data.licenses, Change::licenses);
    publish(m_trashedUninstalls, loaded.data.trashedUninstalls, Change::trash);
    publishUserData(loaded.data);
}

/// All but two things. A licence note stays as its editor may have seen it, which `saveLicense`
/// relies on, and the Trash records may include some that could not be saved.
void ScanModel::publishUserData(const UserData& data)
{
    publish(m_library.starred, {data.starred.begin(), data.starred.end()}, Change::stars);
    publish(m_library.pinned, {data.pinned.begin(), data.pinned.end()}, Change::pins);
    publish(m_library.hiddenVendors, data.hiddenVendors, Change::hidden);
    publish(m_library.hiddenProducts, data.hiddenProducts, Change::hidden);
    publish(m_library.namedLists, data.namedLists, Change::namedLists);
    publish(m_library.snoozedUpdates, data.snoozedUpdates, Change::updates);
    publish(m_library.manualUpToDate, data.manualUpToDate, Change::updates);
    publish(m_iLokLicenses, data.iLokLicenses, Change::licenses);
    publish(m_vaultItems, data.vaultItems, Change::vault);
    updateDockBadge();
}

} // namespace wexla
