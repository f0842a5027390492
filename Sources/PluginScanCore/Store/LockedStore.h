#pragma once

#include "PluginScanCore/Store/PluginStore.h"
#include "PluginScanCore/Store/StoreTransaction.h"

namespace wexla {

/// A store while its lock is held, which is for as long as this object lives. It is the only way to
/// the store's files and secrets, so nothing can reach them without the lock.
class LockedStore {
public:
    /// Waits for the lock. Throws `StorePathError` when the data file is a symbolic link.
    explicit LockedStore(const PluginStore& store);

    const PluginStore& store() const { return m_store; }
    KeychainBackend& keychain() const { return m_store.keychainBackend(); }

    /// Nothing when there is no data file.
    std::optional<QByteArray> readStoreBytes() const;
    /// The vault of the data file, without its secrets.
    std::vector<VaultItem> savedVaultItems() const;
    static std::optional<QString> digest(const std::optional<QByteArray>& bytes);

    /// Describes the attachment by its file alone. Throws unless that file opens with the key.
    VaultAttachmentMeta authenticatedAttachment(const QString& itemID, const QString& attachmentID,
                                                const QString& keyB64) const;
    /// Skips files that are gone already, and stops at anything but a regular file.
    void removeAttachments(const std::vector<StoreTransaction::Attachment>& attachments,
                           const QString& directory) const;

private:
    const PluginStore& m_store;
    FileLock m_lock;
};

/// The identifier rules, for the vault of a data file and the Keychain's view of it together.
void validateIdentifiers(const std::vector<VaultItem>& items, const Secrets& secrets,
                         const std::vector<VaultItem>& otherViews = {});

} // namespace wexla
