/*
 * Brings an interrupted save to one of its two ends. The digest of the data file tells whether the
 * new file is in place; finish then either deletes what the new state no longer needs or puts the
 * backed up secrets back. finishLeftover turns a failure into a pending recovery, and
 * settledSecrets works out the right secrets even then. The LockedStore is held by reference and
 * must outlive the journal object.
 */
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

// Does in memory what rollBack does in the Keychain. If account A has backup B and B holds "old",
// A reads "old"; if B is missing, A keeps its present text. Accounts that the save added are
// dropped.
Secrets asBefore(const StoreTransaction& transaction, Secrets secrets)
{
    // Where the older secret is gone, the newer one is all that is left of it.
    for (const auto& [account, backupAccount] : transaction.backups.asKeyValueRange()) {
        if (const auto backedUp = lookUp(secrets, backupAccount))
            secrets.insert(account, *backedUp);
    }
    for (const QString& account : transaction.absentAccounts)
        secrets.remove(account);
    return secrets;
}

// The in-memory counterpart of commit: once the new data file is in place, only the stale accounts
// have to go.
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
    // The target comes first, so a save that left the data file's bytes unchanged, with two equal
    // digests, counts as committed.
    if (digest == transaction.targetDigest)
        return TransactionState::committed;
    if (digest == transaction.originalDigest)
        return TransactionState::notCommitted;
    throw StoreTransactionError::unknownMetadata();
}

void SaveJournal::verify() const
{
    // Only the exceptions of read and state matter here; the answer itself is dropped.
    if (const auto transaction = read())
        state(*transaction);
}

std::optional<QString> SaveJournal::finish(const StoreTransaction& transaction, Date now) const
{
    // Throws before anything is changed if the data file fits neither digest.
    const bool isCommitted = state(transaction) == TransactionState::committed;
    bool isWhole = true;
    // Most edits change no secret, and reading the Keychain is the slowest step of all.
    if (!transaction.touchesOnlyTheDataFile()) {
        const Secrets secrets = m_locked.keychain().readAll();
        if (isCommitted)
            commit(transaction, secrets);
        else
            isWhole = rollBack(transaction, secrets);
    }

    // The journal goes first: backups without it are collected, but it is stuck without them.
    std::optional<QString> setAside;
    // Reached only when commit or rollBack has returned. An exception from either leaves the
    // journal in place for another run.
    if (isWhole) {
        m_locked.store().persistence().remove(path());
    } else {
        // Run again, it would change nothing more, so it goes where a person can look at it.
        setAside = Files::moveAside(path(), now);
        logLine(
            "PluginStore: a Keychain backup was missing, so the newer secret was kept; the journal was moved to "
            + *setAside);
    }
    // By now the backups that were found are either restored or, after a commit, no longer needed.
    // If a removal throws, collectOrphanBackups can pick up the rest later.
    for (const QString& backupAccount : transaction.backups)
        m_locked.keychain().remove(backupAccount);
    return setAside;
}

void SaveJournal::commit(const StoreTransaction& transaction, const Secrets& secrets) const
{
    // Everything about to be deleted is checked together with the saved vault, so a clash of
    // identifiers stops the commit before the first removal.
    validateIdentifiers(m_locked.savedVaultItems(), secrets,
                        identitiesOf(transaction.accounts(), transaction.obsoleteAttachments));

    for (const QString& account : transaction.staleAccounts)
        m_locked.keychain().remove(account);
    m_locked.removeAttachments(transaction.obsoleteAttachments, transaction.attachmentDirectory);
}

bool SaveJournal::rollBack(const StoreTransaction& transaction, const Secrets& secrets) const
{
    // The staged attachments are checked here, as these are the files that a roll back deletes.
    // The data file is still the old one, so its vault is the one to protect.
    validateIdentifiers(m_locked.savedVaultItems(), secrets,
                        identitiesOf(transaction.accounts(), transaction.stagedAttachments));

    bool isWhole = true;
    // A newer secret that stays keeps the attachment files that it names.
    QSet<QString> keptItems;
    for (const QString& account : Text::sorted(transaction.backups.keys())) {
        if (const auto backedUp = lookUp(secrets, transaction.backups[account])) {
            // The secret is copied and its backup stays until finish removes it, so an interrupted
            // roll back can start again from the same backups.
            m_locked.keychain().store(*backedUp, account);
            continue;
        }
        // If the backup of item A is missing and that of B is there, B gets its older secret back,
        // while A keeps the newer one and its staged files. The false result makes finish move the
        // journal aside.
        isWhole = false;
        if (const auto itemID = KeychainAccounts::vaultItemID(account))
            keptItems.insert(*itemID);
    }
    for (const QString& account : transaction.absentAccounts)
        m_locked.keychain().remove(account);
    const auto isTakenBack = [&](const StoreTransaction::Attachment& attachment) {
        return !keptItems.contains(attachment.itemID);
    };
    m_locked.removeAttachments(filtered(transaction.stagedAttachments, isTakenBack),
                               transaction.attachmentDirectory);
    return isWhole;
}

std::optional<QString> SaveJournal::finishLeftover(Date now) const
{
    std::optional<QString> setAside;
    // An exception becomes false here. The journal then stays where it is unless finish had
    // already removed or moved it.
    const bool isSettled = attempt([&] {
        if (const auto transaction = read())
            setAside = finish(*transaction, now);
    });
    if (!isSettled)
        logLine("PluginStore: transaction recovery pending at " + path());
    return setAside;
}

Secrets SaveJournal::settledSecrets() const
{
    finishLeftover();
    // A journal that is still there means that recovery did not succeed, so the secrets are
    // corrected in memory below and the Keychain is left as it is.
    const auto transaction = read();

    Secrets secrets = m_locked.keychain().readAll();
    if (transaction && Files::status(path())) {
        const bool isCommitted = state(*transaction) == TransactionState::committed;
        secrets = isCommitted ? asAfter(*transaction, secrets) : asBefore(*transaction, secrets);
    }

    // Must come before the backups are stripped, since the orphans are found by their names among
    // these secrets.
    collectOrphanBackups(secrets);
    return KeychainAccounts::withoutBackups(secrets);
}

void SaveJournal::collectOrphanBackups(const Secrets& secrets) const
{
    // Limited to this data file's namespace, because backups of other stores in the same service
    // may still be needed by their own journals.
    const QString ownBackups = KeychainAccounts::backupNamespace(m_locked.store().path());
    const QStringList orphans =
        filtered(secrets.keys(), [&](const QString& account) { return account.startsWith(ownBackups); });
    if (orphans.isEmpty())
        return;

    // While anything is in doubt, a backup may be the last good copy of a secret.
    attempt([&] {
        // An unreadable journal throws and ends the attempt, so it protects the backups just as a
        // readable one does.
        if (read())
            return;
        validateIdentifiers(m_locked.savedVaultItems(), secrets);
        for (const QString& account : orphans) {
            // Each removal has its own attempt, so one failure is logged and the remaining orphans
            // are still tried.
            if (!attempt([&] { m_locked.keychain().remove(account); }))
                logLine("PluginStore: orphan backup cleanup pending for store " + m_locked.store().path());
        }
    });
}

} // namespace wexla
