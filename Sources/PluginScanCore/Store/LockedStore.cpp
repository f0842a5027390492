/*
 * Takes the lock beside the data file for as long as the object lives, and does the reading,
 * hashing and attachment work that needs it. The folder is prepared first, then the lock is taken,
 * and then the data file is examined.
 */
#include "PluginScanCore/Store/LockedStore.h"

#include "PluginScanCore/Store/KeychainAccounts.h"
#include "PluginScanCore/Store/SafeFilePath.h"
#include "PluginScanCore/Vault/VaultAttachmentStore.h"
#include "PluginScanCore/Vault/VaultIdentifiers.h"
#include "Support/Base64.h"
#include "Support/Collections.h"
#include "Support/Crypto.h"
#include "Support/Json.h"
#include "Support/Paths.h"

#include <cmath>

namespace wexla {
namespace {

// Runs in the constructor's initializer list, since the lock file needs its folder first:
// "a/store.json" creates "a" and gives "a/store.json.lock".
QString preparedLockPath(const QString& dataPath)
{
    // An empty path would put the lock file in the working folder.
    if (dataPath.isEmpty())
        throw PosixError(dataPath, ENOENT);
    if (const QString folder = Paths::parent(dataPath); !folder.isEmpty())
        Files::createDirectories(folder);
    return dataPath + ".lock";
}

} // namespace

LockedStore::LockedStore(const PluginStore& store) : m_store(store), m_lock(preparedLockPath(store.path()))
{
    // A missing data file passes. Throwing here destroys the lock member, which is already built.
    if (const auto status = Files::status(store.path()); status && status->kind == FileKind::symbolicLink)
        throw StorePathError();
}

std::optional<QByteArray> LockedStore::readStoreBytes() const
{
    if (!Files::status(m_store.path()))
        return std::nullopt;
    return m_store.persistence().read(m_store.path());
}

std::vector<VaultItem> LockedStore::savedVaultItems() const
{
    const auto bytes = readStoreBytes();
    return bytes ? Json::decode<UserData>(*bytes).vaultItems : std::vector<VaultItem>();
}

std::optional<QString> LockedStore::digest(const std::optional<QByteArray>& bytes)
{
    // Nothing stays nothing, so a missing data file never compares equal to an empty one, which
    // has a hash.
    return bytes ? std::optional(Crypto::sha256Hex(*bytes)) : std::nullopt;
}

VaultAttachmentMeta LockedStore::authenticatedAttachment(const QString& itemID, const QString& attachmentID,
                                                         const QString& keyB64) const
{
    const QString path = VaultAttachmentStore::filePath(itemID, attachmentID, m_store.attachmentDirectory());
    const auto status = Files::status(path);
    if (!status || status->kind != FileKind::regular)
        throw VaultAttachmentError::ioFailed("attachment is missing or unsafe");

    // Text that is not Base64 becomes an empty key, and the verdict is left to Crypto::open.
    const QByteArray key = Base64::decode(keyB64).value_or(QByteArray());
    // The size is that of the opened content, not of the stored file. The time is rounded down to
    // whole seconds: 12.7 becomes 12.
    return {
        .id = attachmentID,
        .filename = Paths::lastComponent(path),
        .sizeBytes = Crypto::open(m_store.persistence().read(path), key).size(),
        .addedAt = {std::floor(status->modified.secondsSinceReferenceDate)},
    };
}

void LockedStore::removeAttachments(const std::vector<StoreTransaction::Attachment>& attachments,
                                    const QString& directory) const
{
    for (const auto& [itemID, attachmentID] : attachments) {
        // The id is checked before it becomes part of a path. A throw leaves the files removed so
        // far removed, and a repeated run skips them.
        SafeFilePath::assertSafePathComponent(attachmentID, "attachment id");
        const QString path = VaultAttachmentStore::filePath(itemID, attachmentID, directory);
        const auto status = Files::status(path);
        if (!status)
            continue;
        if (status->kind != FileKind::regular)
            throw VaultAttachmentError::ioFailed("Refusing to clean up a non-regular vault attachment.");
        m_store.persistence().remove(path);
    }
}

void validateIdentifiers(const std::vector<VaultItem>& items, const Secrets& secrets,
                         const std::vector<VaultItem>& otherViews)
{
    VaultTransfer::validateVaultItems(items);
    // The lists are joined so that an id in the data file is also compared with ids that the
    // Keychain or another view alone knows.
    VaultTransfer::validatePathAliases(
        concatenated(items, KeychainAccounts::vaultKeyIdentities(secrets), otherViews));
}

} // namespace wexla
