#pragma once

#include "Platform/KeychainBackend.h"
#include "PluginScanCore/Vault/VaultItem.h"

/// The store has three kinds of Keychain account: a vault item's, the backup of a secret that a save
/// is replacing, and, under any other name, the licence entry with that product key.
namespace wexla::KeychainAccounts {

/// Nothing unless the account is a vault item's.
std::optional<QString> vaultItemID(const QString& account);

/// How the backup accounts of one data file begin. Several files may share a Keychain service.
QString backupNamespace(const QString& dataPath);
Secrets withoutBackups(Secrets secrets);

/// Whether the text is the kind of envelope that belongs under the account.
bool holdsEnvelope(const QString& account, const QString& text);

/// The vault as the Keychain alone knows it: ids and attachment keys, for the identifier rules.
std::vector<VaultItem> vaultKeyIdentities(const Secrets& secrets);

} // namespace wexla::KeychainAccounts
