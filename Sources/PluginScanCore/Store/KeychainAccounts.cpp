/*
 * Sorts Keychain accounts by how their names begin. A vault item's account is a prefix and the
 * item id, a backup's is another prefix and a hash of its data file's path, and the rest are read
 * as licence entries. The envelope check and the list of identities both rest on vaultItemID.
 */
#include "PluginScanCore/Store/KeychainAccounts.h"

#include "PluginScanCore/Store/SecretEnvelopes.h"
#include "Support/Crypto.h"
#include "Support/Files.h"
#include "Support/Paths.h"

#include <QFileInfo>

namespace wexla::KeychainAccounts {
namespace {

constexpr QLatin1String backupPrefix("duveziridi-transaction:");

} // namespace

std::optional<QString> vaultItemID(const QString& account)
{
    if (!account.startsWith(VaultItem::keychainAccountPrefix))
        return std::nullopt;
    return account.sliced(VaultItem::keychainAccountPrefix.size());
}

QString backupNamespace(const QString& dataPath)
{
    const QFileInfo file(dataPath);
    // Resolving the folder gives one namespace for every linked route to it. A folder that cannot
    // be resolved is hashed by its absolute path.
    const QString folder =
        attempt([&] { return Files::resolved(file.absolutePath()); }).value_or(file.absolutePath());
    return backupPrefix + Crypto::sha256Hex(Paths::join(folder, file.fileName()).toUtf8()) + ':';
}

Secrets withoutBackups(Secrets secrets)
{
    secrets.removeIf([](Secrets::iterator secret) { return secret.key().startsWith(backupPrefix); });
    return secrets;
}

bool holdsEnvelope(const QString& account, const QString& text)
{
    return vaultItemID(account) ? VaultSecretEnvelope::decode(text).has_value()
                                : LicenseSecretEnvelope::decode(text).has_value();
}

std::vector<VaultItem> vaultKeyIdentities(const Secrets& secrets)
{
    std::vector<VaultItem> identities;
    for (const auto& [account, text] : secrets.asKeyValueRange()) {
        if (const auto id = vaultItemID(account)) {
            // An envelope that does not decode still yields its item id, with no attachment keys.
            const auto envelope = VaultSecretEnvelope::decode(text).value_or(VaultSecretEnvelope{});
            identities.push_back({.id = *id, .attachmentKeys = envelope.attachmentKeys});
        }
    }
    return identities;
}

} // namespace wexla::KeychainAccounts
