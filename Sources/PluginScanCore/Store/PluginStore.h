#pragma once

#include "Platform/KeychainBackend.h"
#include "PluginScanCore/Store/StoreErrors.h"
#include "PluginScanCore/Store/StoreLoadResult.h"
#include "PluginScanCore/Store/StorePersistence.h"

#include <memory>

namespace wexla {

/// The user's data on disk: the data file, its secrets in the Keychain and the vault's attachments.
///
/// Every edit is load, change, save. A save is one transaction over all three, which the next load
/// or save completes or undoes if it was interrupted. A store is a value that holds no data itself;
/// its operations exclude each other, across processes too, and may run on any thread.
class PluginStore {
public:
    /// Whatever is left out is the user's own: `PluginStore({.keychainBackend = fake})`.
    struct Options {
        std::optional<QString> path;
        std::optional<QString> keychainService;
        std::shared_ptr<KeychainBackend> keychainBackend;
        StorePersistence persistence;
        std::optional<QString> attachmentDirectory;
    };

    static constexpr char recoveredVaultItemTitle[] = "Recovered vault item";

    PluginStore();
    /// Touches no file.
    explicit PluginStore(Options options);

    const QString& path() const { return m_path; }
    const QString& keychainService() const { return m_keychainService; }
    KeychainBackend& keychainBackend() const { return *m_keychainBackend; }
    const StorePersistence& persistence() const { return m_persistence; }
    QString attachmentDirectory() const;

    /// Never throws: a failure shows in the status, and in the data's marks, which stop a harmful save.
    StoreLoadResult loadResult(Date now = Date::now()) const;
    UserData load() const { return loadResult().data; }

    /// Loaded data can be saved once; after that it is stale.
    void save(const UserData& data) const;

    /// After an import whose save failed: removes the attachment files of `items` to which neither
    /// `existing`, the vault before the import, nor the data file refers.
    void discardUncommittedImport(const std::vector<VaultItem>& items,
                                  const std::vector<VaultItem>& existing) const;

    /// Removes the attachment files that no vault item of the data file, no Keychain envelope and no
    /// unfinished save names, and returns how many went. Throws, removing nothing, when any of those
    /// cannot be read. Only for a time when no other instance can be adding an attachment.
    int removeOrphanAttachments() const;

private:
    QString m_path;
    QString m_keychainService;
    std::shared_ptr<KeychainBackend> m_keychainBackend;
    StorePersistence m_persistence;
    std::optional<QString> m_attachmentDirectory;
};

} // namespace wexla
