#include "PluginScanCore/Store/SaveJournal.h"

#include "PluginScanCore/Store/KeychainAccounts.h"
#include "Support/Collections.h"
#include "Support/Json.h"
#include "Support/Log.h"

namespace wexla {
namespace {

/// What finishing is about to delete or overwrite, in the form that the identifier rules examine.
std::vector<VaultItem> identitiesOf(const QStringList& accounts,
                                    const std::vector<StoreTransaction::Attachment>& attachments)
{
    std::vector<VaultItem> identities;
    for (const QString& account : accounts) {
        if (const auto id = KeychainAccounts::vaultItemID(account))
            identities.push_back({.id = *id});
    }
    for (const auto& [itemID, attachmentID] : attachments)
        identities.push_back({.id = itemID, .attachments = {{.id = attachmentID}}});
    return identities;
}

QString backedUpSecret(const Secrets& secrets, const QString& backupAccount)
{
    if (!secrets.contains(backupAccount))
        throw StoreTransactionError::missingBackup();
    return secrets[backupAccount];
}

Secrets asBefore(const StoreTransaction& transaction, Secrets secrets)
{
    for (const auto& [account, backupAccount] : transaction.backups.asKeyValueRange())
        secrets.insert(account, backedUpSecret(secrets, backupAccount));
    for (const QString& account : transaction.absentAccounts)
        secrets.remove(account);
    return secrets;
}

Secrets asAfter(const StoreTransaction& transaction, Secrets secrets)
{
    for (const QString& account : transaction.staleAccounts)
        secrets.remove(account);
    return secrets;
}

} // namespace

QString SaveJournal::path() const
{
    return m_locked.store().path() + ".transaction.json";
}

std::optional<StoreTransaction> SaveJournal::read() const
{
    if (!Files::status(path(), Links::follow))
        return std::nullopt;
    return Json::decode<StoreTransaction>(m_locked.store().persistence().read(path()));
}

void SaveJournal::write(const StoreTransaction& transaction) const
{
    m_locked.store().persistence().write(Json::encode(transaction, JsonLayout::pretty), path());
}

TransactionState SaveJournal::state(const StoreTransaction& transaction) const
{
    const auto digest = LockedStore::digest(m_locked.readStoreBytes());
    if (digest == transaction.targetDigest)
        return TransactionState::committed;
    if (digest == transaction.originalDigest)
        return TransactionState::notCommitted;
    throw StoreTransactionError::unknownMetadata();
}

void SaveJournal::verify() const
{
    if (const auto transaction = read())
        state(*transaction);
}

void SaveJournal::finish(const StoreTransaction& transaction) const
{
    const bool isCommitted = state(transaction) == TransactionState::committed;
    // Most edits change no secret, and reading the Keychain is the slowest step of all.
    if (!transaction.touchesOnlyTheDataFile()) {
        const Secrets secrets = m_locked.keychain().readAll();
        if (isCommitted)
            commit(transaction, secrets);
        else
            rollBack(transaction, secrets);
    }

    // The journal goes first: backups without it are collected, but it is stuck without them.
    m_locked.store().persistence().remove(path());
    for (const QString& backupAccount : transaction.backups)
        m_locked.keychain().remove(backupAccount);
}

void SaveJournal::commit(const StoreTransaction& transaction, const Secrets& secrets) const
{
    validateIdentifiers(m_locked.savedVaultItems(), secrets,
                        identitiesOf(transaction.accounts(), transaction.obsoleteAttachments));

    for (const QString& account : transaction.staleAccounts)
        m_locked.keychain().remove(account);
    m_locked.removeAttachments(transaction.obsoleteAttachments, transaction.attachmentDirectory);
}

void SaveJournal::rollBack(const StoreTransaction& transaction, const Secrets& secrets) const
{
    validateIdentifiers(m_locked.savedVaultItems(), secrets,
                        identitiesOf(transaction.accounts(), transaction.stagedAttachments));

    for (const QString& account : Text::sorted(transaction.backups.keys()))
        m_locked.keychain().store(backedUpSecret(secrets, transaction.backups[account]), account);
    for (const QString& account : transaction.absentAccounts)
        m_locked.keychain().remove(account);
    m_locked.removeAttachments(transaction.stagedAttachments, transaction.attachmentDirectory);
}

Secrets SaveJournal::settledSecrets() const
{
    const auto transaction = read();
    if (transaction && !attempt([&] { finish(*transaction); }))
        logLine("PluginStore: transaction recovery pending at " + path());

    Secrets secrets = m_locked.keychain().readAll();
    if (transaction && Files::status(path())) {
        const bool isCommitted = state(*transaction) == TransactionState::committed;
        secrets = isCommitted ? asAfter(*transaction, secrets) : asBefore(*transaction, secrets);
    }

    collectOrphanBackups(secrets);
    return KeychainAccounts::withoutBackups(secrets);
}

void SaveJournal::collectOrphanBackups(const Secrets& secrets) const
{
    const QString ownBackups = KeychainAccounts::backupNamespace(m_locked.store().path());
    const QStringList orphans =
        filtered(secrets.keys(), [&](const QString& account) { return account.startsWith(ownBackups); });
    if (orphans.isEmpty())
        return;

    // While anything is in doubt, a backup may be the last good copy of a secret.
    attempt([&] {
        if (read())
            return;
        validateIdentifiers(m_locked.savedVaultItems(), secrets);
        for (const QString& account : orphans) {
            if (!attempt([&] { m_locked.keychain().remove(account); }))
                logLine("PluginStore: orphan backup cleanup pending for store " + m_locked.store().path());
        }
    });
}

} // namespace wexla
