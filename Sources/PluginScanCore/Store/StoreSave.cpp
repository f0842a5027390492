#include "PluginScanCore/Store/StoreSave.h"

#include "PluginScanCore/Store/KeychainAccounts.h"
#include "PluginScanCore/Store/SaveJournal.h"
#include "PluginScanCore/Store/SecretEnvelopes.h"
#include "PluginScanCore/Vault/VaultAttachmentError.h"
#include "Support/Collections.h"
#include "Support/Crypto.h"
#include "Support/Json.h"
#include "Support/Log.h"
#include "Support/Uuid.h"

namespace wexla {
namespace {

/// By account, the envelope of every record; nothing for a record that has no secret.
using WantedSecrets = QHash<QString, std::optional<QString>>;

struct SavePlan {
    QByteArray dataFile;
    /// The secrets that are new or different.
    Secrets changed;
    /// By backup account, the secrets that those replace.
    Secrets backups;
    StoreTransaction transaction;
};

WantedSecrets wantedSecrets(const UserData& data)
{
    const auto textOf = [](const auto& envelope) {
        return envelope.hasSecret() ? std::optional(envelope.encoded()) : std::nullopt;
    };
    WantedSecrets wanted;
    for (const auto& [account, entry] : data.licenses.asKeyValueRange())
        wanted.insert(account, textOf(LicenseSecretEnvelope::of(entry)));
    for (const VaultItem& item : data.vaultItems)
        wanted.insert(item.keychainAccount(), textOf(VaultSecretEnvelope::of(item)));
    return wanted;
}

/// Whether the save writes the account's secret: it has one, and the Keychain holds another or none.
bool isWritten(const WantedSecrets& wanted, const Secrets& existing, const QString& account)
{
    const std::optional<QString> text = wanted.value(account);
    return text && text != lookUp(existing, account);
}

void planSecrets(SavePlan& plan, const UserData& data, const WantedSecrets& wanted, const Secrets& existing,
                 const QString& backupPrefix)
{
    const auto isChanged = [&](const QString& account) { return isWritten(wanted, existing, account); };
    for (const QString& account : Text::sorted(filtered(wanted.keys(), isChanged))) {
        if (existing.contains(account)) {
            const QString backupAccount = backupPrefix + QString::number(plan.changed.size());
            plan.backups.insert(backupAccount, existing[account]);
            plan.transaction.backups.insert(account, backupAccount);
        } else {
            plan.transaction.absentAccounts.append(account);
        }
        plan.changed.insert(account, *wanted[account]);
    }

    const auto isStale = [&](const QString& account) {
        if (wanted.contains(account))
            return !wanted[account];
        // The user has never seen a text that does not decode, so cannot have meant to delete it.
        return !data.suppressesKeychainPruning && KeychainAccounts::holdsEnvelope(account, existing[account]);
    };
    plan.transaction.staleAccounts = Text::sorted(filtered(existing.keys(), isStale));
}

AttachmentKeys storedKeysOf(const LockedStore& locked, const VaultItem& item, const Secrets& existing)
{
    const auto text = lookUp(existing, item.keychainAccount());
    if (!text)
        return {};
    const auto envelope = VaultSecretEnvelope::decode(*text);
    if (!envelope)
        throw KeychainHydrationError(locked.store().keychainService());
    return envelope->attachmentKeys;
}

void requireAuthentic(const LockedStore& locked, const VaultItem& item, const QString& attachmentID)
{
    try {
        locked.authenticatedAttachment(item.id, attachmentID, item.attachmentKeys[attachmentID]);
    } catch (const Error&) {
        throw VaultAttachmentError::ioFailed(
            "A new vault attachment is missing, unsafe or could not be authenticated. Re-import the transfer "
            "to recreate its attachments before saving; existing vault data was preserved.");
    }
}

/// Also makes sure that every attachment that is new, or has a new key, really opens.
void planAttachments(SavePlan& plan, const LockedStore& locked, const std::vector<VaultItem>& items,
                     const Secrets& existing)
{
    const std::vector<VaultItem> previous = locked.savedVaultItems();
    validateIdentifiers(previous, existing, items);
    const AttachmentReferences listed = attachmentsOf(previous);
    plan.transaction.obsoleteAttachments = difference(listed, attachmentsOf(items));

    for (const VaultItem& item : items) {
        const AttachmentKeys storedKeys = storedKeysOf(locked, item, existing);
        for (const VaultAttachmentMeta& attachment : item.attachments) {
            const bool isNew =
                !listed.contains({item.id, attachment.id}) && !storedKeys.contains(attachment.id);
            if (isNew || lookUp(storedKeys, attachment.id) != lookUp(item.attachmentKeys, attachment.id))
                requireAuthentic(locked, item, attachment.id);
            if (isNew)
                plan.transaction.stagedAttachments.push_back({item.id, attachment.id});
        }
    }
}

/// The id makes every save's file differ from the last, also when only a secret has changed.
QByteArray encodedDataFile(const UserData& data, const QString& transactionID)
{
    QJsonObject object = JsonWriter::valueOf(data, JsonDates::secondsSinceReferenceDate).toObject();
    object.insert("_secretTransaction", transactionID);
    return Json::serialize(object, JsonLayout::pretty);
}

SavePlan planSave(const LockedStore& locked, const UserData& data, const WantedSecrets& wanted,
                  const Secrets& existing)
{
    const QString transactionID = newUuid();
    SavePlan plan{.dataFile = encodedDataFile(data, transactionID)};
    plan.transaction.targetDigest = Crypto::sha256Hex(plan.dataFile);
    plan.transaction.originalDigest = LockedStore::digest(locked.readStoreBytes());
    plan.transaction.attachmentDirectory = locked.store().attachmentDirectory();

    planSecrets(plan, data, wanted, existing,
                KeychainAccounts::backupNamespace(locked.store().path()) + transactionID + ':');
    planAttachments(plan, locked, data.vaultItems, existing);
    return plan;
}

/// The Keychain as the save finds it. Loaded data was hydrated from a full read, and its unchanged data
/// file shows that no save has replaced a secret since, so most secrets can come from that read. Another
/// program may have set one in place, though, which the Keychain does not announce. So whatever the save
/// would replace is read afresh: its backup, whether it changes at all and the attachments that its
/// envelope names must be what the Keychain holds. A secret that the save does not write stays as it is.
Secrets secretsAtStart(const LockedStore& locked, const UserData& data, const WantedSecrets& wanted)
{
    KeychainBackend& keychain = locked.keychain();
    if (!data.snapshotRevision)
        return keychain.readAll();

    Secrets secrets = keychain.rereadAll();
    const QStringList replaced =
        filtered(secrets.keys(), [&](const QString& account) { return isWritten(wanted, secrets, account); });
    if (replaced.isEmpty())
        return secrets;
    const Secrets fresh = keychain.readAfresh(replaced);
    for (const QString& account : replaced) {
        if (const auto text = lookUp(fresh, account))
            secrets.insert(account, *text);
        else
            secrets.remove(account);
    }
    return secrets;
}

void requireUnchangedSince(const LockedStore& locked, const std::optional<StoreSnapshotRevision>& revision)
{
    if (revision && revision->digest != LockedStore::digest(locked.readStoreBytes()))
        throw StaleStoreSnapshotError();
}

void storeAll(KeychainBackend& keychain, const Secrets& secrets)
{
    keychain.storeEach(mapped<std::vector<std::pair<QString, QString>>>(
        Text::sorted(secrets.keys()),
        [&](const QString& account) { return std::pair(account, secrets[account]); }));
}

void commitOrRollBack(const LockedStore& locked, const SavePlan& plan)
{
    const SaveJournal journal(locked);
    const auto tryToFinish = [&] { return attempt([&] { journal.finish(plan.transaction); }); };
    try {
        storeAll(locked.keychain(), plan.changed);
        locked.store().persistence().write(plan.dataFile, locked.store().path());
    } catch (const Error&) {
        // A write can report a failure after its file has landed; then the save stands.
        if (journal.state(plan.transaction) == TransactionState::notCommitted) {
            if (!tryToFinish())
                logLine("PluginStore: rollback pending; recovery journal retained at " + journal.path());
            throw;
        }
    }
    if (!tryToFinish())
        logLine("PluginStore: committed transaction cleanup pending at " + journal.path());
}

} // namespace

void saveLocked(const LockedStore& locked, const UserData& data)
{
    const SaveJournal journal(locked);
    requireUnchangedSince(locked, data.snapshotRevision);
    if (const auto leftover = journal.read())
        journal.finish(*leftover);

    const WantedSecrets wanted = wantedSecrets(data);
    const Secrets secrets = secretsAtStart(locked, data, wanted);
    const SavePlan plan = planSave(locked, data, wanted, KeychainAccounts::withoutBackups(secrets));
    journal.collectOrphanBackups(secrets);

    storeAll(locked.keychain(), plan.backups);
    // The journal goes down before any secret changes, so a crash can always be rolled back.
    journal.write(plan.transaction);
    commitOrRollBack(locked, plan);
}

} // namespace wexla
