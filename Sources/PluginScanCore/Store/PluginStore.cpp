/*
 * Ties a data file, a Keychain backend and an attachment folder together, and takes a LockedStore
 * for each operation on them. Loading and saving are passed on with a lock that lasts for that
 * call. The two clean-up operations do their work here: they first gather the names that still
 * refer to attachments, and then delete what is left over.
 */
#include "PluginScanCore/Store/PluginStore.h"

#include "Platform/LicenseVault.h"
#include "Platform/Locations.h"
#include "PluginScanCore/Store/KeychainAccounts.h"
#include "PluginScanCore/Store/SafeFilePath.h"
#include "PluginScanCore/Store/SaveJournal.h"
#include "PluginScanCore/Store/SecretEnvelopes.h"
#include "PluginScanCore/Store/StoreLoad.h"
#include "PluginScanCore/Store/StoreSave.h"
#include "PluginScanCore/Vault/VaultAttachmentStore.h"
#include "PluginScanCore/Vault/VaultIdentifiers.h"
#include "Support/Collections.h"
#include "Support/Environment.h"
#include "Support/Files.h"
#include "Support/Paths.h"

namespace wexla {
namespace {

QString defaultPath()
{
    return environmentValue("QUENDREL_STORE").value_or(Locations::inSupportFolder("store.json"));
}

QString defaultService()
{
    return environmentValue("QUENDREL_KEYCHAIN_SERVICE").value_or(LicenseVault::service);
}

} // namespace

PluginStore::PluginStore() : PluginStore(Options{}) {}

// The backend is built from m_keychainService, so that member must stay declared before
// m_keychainBackend.
PluginStore::PluginStore(Options options)
    : m_path(options.path.value_or(defaultPath())),
      m_keychainService(options.keychainService.value_or(defaultService())),
      m_keychainBackend(options.keychainBackend ? std::move(options.keychainBackend)
                                                : std::make_shared<SystemKeychainBackend>(m_keychainService)),
      m_persistence(std::move(options.persistence)),
      m_attachmentDirectory(std::move(options.attachmentDirectory))
{}

QString PluginStore::attachmentDirectory() const
{
    return m_attachmentDirectory.value_or(VaultAttachmentStore::directory());
}

StoreLoadResult PluginStore::loadResult(Date now) const
{
    try {
        // The lock is a temporary: it lasts until loadLocked returns or throws, and is gone by the
        // time the handler runs.
        return loadLocked(LockedStore(*this), now);
    } catch (const Error& error) {
        return blockedLoad(*this, "Store transaction lock failed: " + errorDescription(error));
    }
}

void PluginStore::save(const UserData& data) const
{
    // Either mark means that the data is incomplete, and saving it would replace good records with
    // gaps. Both are checked before the lock is taken.
    if (data.keychainHydrationFailed)
        throw KeychainHydrationError(m_keychainService);
    if (data.storeReadFailed)
        throw IncompleteStoreSnapshotError();
    VaultTransfer::validateVaultItems(data.vaultItems);
    saveLocked(LockedStore(*this), data);
}

void PluginStore::discardUncommittedImport(const std::vector<VaultItem>& items,
                                           const std::vector<VaultItem>& existing) const
{
    const LockedStore locked(*this);
    // Stops the clean-up if the journal is unreadable or does not fit the data file. It does not
    // finish the save.
    SaveJournal(locked).verify();

    const std::vector<VaultItem> saved = locked.savedVaultItems();
    for (const auto* vault : {&items, &existing, &saved})
        VaultTransfer::validateVaultItems(*vault);
    const std::vector<VaultItem> kept = concatenated(existing, saved);
    // Checked as one list, because the difference below goes by ids: two ids for one path could
    // make a file in use look unused.
    VaultTransfer::validatePathAliases(concatenated(items, kept));

    // If the import names attachments a and b, and the older vault or the data file also names b,
    // only a goes.
    locked.removeAttachments(difference(attachmentsOf(items), attachmentsOf(kept)), attachmentDirectory());
}

int PluginStore::removeOrphanAttachments() const
{
    const LockedStore locked(*this);
    // Holds "item/attachment" pairs, the form in which the files on disk are looked up below.
    QSet<QString> named;
    const auto name = [&](const QString& itemID, const QString& attachmentID) {
        named.insert(itemID + '/' + attachmentID);
    };

    const Secrets secrets = keychainBackend().readAll();
    std::vector<VaultItem> namers =
        concatenated(locked.savedVaultItems(), KeychainAccounts::vaultKeyIdentities(secrets));
    if (const auto journal = SaveJournal(locked).read()) {
        // An unfinished save may still go either way: staged files belong to its new state and
        // obsolete ones to its old state, so both are kept.
        for (const auto& attachments : {journal->stagedAttachments, journal->obsoleteAttachments}) {
            for (const auto& [itemID, attachmentID] : attachments)
                name(itemID, attachmentID);
        }
        // The older secrets that a roll back would put back.
        for (const auto& [account, backupAccount] : journal->backups.asKeyValueRange()) {
            // The item id comes from the account to be restored, the keys from its backup. Licence
            // accounts have no item id and are passed over.
            const auto itemID = KeychainAccounts::vaultItemID(account);
            const auto envelope = VaultSecretEnvelope::decode(secrets.value(backupAccount));
            if (itemID && envelope)
                namers.push_back({.id = *itemID, .attachmentKeys = envelope->attachmentKeys});
        }
    }
    for (const VaultItem& item : namers) {
        for (const VaultAttachmentMeta& attachment : item.attachments)
            name(item.id, attachment.id);
        for (const QString& attachmentID : item.attachmentKeys.keys())
            name(item.id, attachmentID);
    }

    int removed = 0;
    const QString directory = attachmentDirectory();
    for (const DirectoryEntry& folder : Files::listIfReadable(directory)) {
        if (folder.kind != FileKind::directory || !SafeFilePath::isSafePathComponent(folder.name))
            continue;
        const QString itemFolder = Paths::join(directory, folder.name);
        // Abandoned temporary files count towards the returned total as well.
        removed += Files::removeAbandonedTemporaries(itemFolder);
        for (const DirectoryEntry& file : Files::listIfReadable(itemFolder)) {
            const QString attachmentID = Paths::stem(file.name);
            // Only a regular file named exactly as an identifier plus ".bin" can go: "abc.bin" in
            // folder "x" is looked up as "x/abc", while "abc.txt" stays.
            if (file.kind == FileKind::regular && file.name == attachmentID + ".bin"
                && SafeFilePath::isSafePathComponent(attachmentID)
                && !named.contains(folder.name + '/' + attachmentID)) {
                VaultAttachmentStore::remove(folder.name, attachmentID, directory);
                ++removed;
            }
        }
    }
    return removed;
}

} // namespace wexla
