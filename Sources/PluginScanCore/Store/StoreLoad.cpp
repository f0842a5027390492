#include "PluginScanCore/Store/StoreLoad.h"

#include "PluginScanCore/Store/KeychainAccounts.h"
#include "PluginScanCore/Store/SaveJournal.h"
#include "PluginScanCore/Store/SecretEnvelopes.h"
#include "Support/Collections.h"
#include "Support/Json.h"
#include "Support/Log.h"

namespace wexla {
namespace {

constexpr char unsafeIdentifiersText[] =
    "Vault item or attachment identifiers are unsafe, duplicated, or differ only by case. "
    "Existing metadata, files and keys were preserved; repair the identifiers before saving.";

std::optional<QString> recoveryNote(qsizetype count)
{
    if (count == 0)
        return std::nullopt;
    return "Attachments need recovery: " + QString::number(count)
           + ". Stored keys were preserved; missing or unverifiable files were not changed.";
}

bool hasSoundIdentifiers(const UserData& data, const Secrets& secrets = {})
{
    return attempt([&] { validateIdentifiers(data.vaultItems, secrets); });
}

std::optional<Secrets> readSecrets(const LockedStore& locked)
{
    return attempt([&] { return SaveJournal(locked).settledSecrets(); });
}

QStringList unlistedKeys(const VaultItem& item)
{
    const auto listed = mapped<QStringList>(item.attachments, &VaultAttachmentMeta::id);
    return filtered(item.attachmentKeys.keys(), [&](const QString& id) { return !listed.contains(id); });
}

/// Lists the files for which the item has a key and no entry. Returns how many of them do not open.
qsizetype recoverAttachments(const LockedStore& locked, VaultItem& item)
{
    qsizetype failures = 0;
    for (const QString& id : unlistedKeys(item)) {
        try {
            VaultAttachmentMeta attachment =
                locked.authenticatedAttachment(item.id, id, item.attachmentKeys.value(id));
            attachment.filename.prepend("Recovered attachment ");
            item.attachments.push_back(attachment);
        } catch (const Error&) {
            ++failures;
        }
    }
    item.attachmentRecoveryPending = failures > 0;
    return failures;
}

// The two `hydrate` functions put a record's secrets back; false when its text is no envelope.

bool hydrate(LicenseEntry& entry, const QString& text)
{
    const auto envelope = LicenseSecretEnvelope::decode(text);
    if (envelope)
        envelope->restoreInto(entry);
    return envelope.has_value();
}

bool hydrate(const LockedStore& locked, VaultItem& item, const QString& text)
{
    const auto envelope = VaultSecretEnvelope::decode(text);
    if (!envelope)
        return false;
    envelope->restoreInto(item);

    const bool noteIsOurs = item.notes && item.notes == recoveryNote(unlistedKeys(item).size());
    const qsizetype failures = recoverAttachments(locked, item);
    if (noteIsOurs)
        item.notes = recoveryNote(failures);
    return true;
}

void hydrateAll(const LockedStore& locked, UserData& data, const Secrets& secrets)
{
    for (auto [account, entry] : data.licenses.asKeyValueRange()) {
        if (const auto text = lookUp(secrets, account); text && !hydrate(entry, *text))
            data.keychainHydrationFailed = true;
    }
    for (VaultItem& item : data.vaultItems) {
        if (const auto text = lookUp(secrets, item.keychainAccount()); text && !hydrate(locked, item, *text))
            data.keychainHydrationFailed = true;
    }
}

/// Adds the record that the account's text once belonged to; false when the text is no envelope.
bool recoverRecord(const LockedStore& locked, UserData& data, const QString& account, const QString& text)
{
    if (const auto id = KeychainAccounts::vaultItemID(account)) {
        VaultItem item{.id = *id, .title = PluginStore::recoveredVaultItemTitle, .createdAt = Date::now()};
        if (!hydrate(locked, item, text))
            return false;
        item.notes = recoveryNote(unlistedKeys(item).size());
        data.vaultItems.push_back(item);
    } else {
        LicenseEntry entry{.pluginKey = account};
        if (!hydrate(entry, text))
            return false;
        data.licenses.insert(account, entry);
    }
    return true;
}

UserData recoveredFromKeychain(const LockedStore& locked)
{
    UserData data{.suppressesKeychainPruning = true, .snapshotRevision = StoreSnapshotRevision{}};
    const auto secrets = readSecrets(locked);
    if (!secrets) {
        data.keychainHydrationFailed = true;
        return data;
    }

    int unreadable = 0;
    for (const QString& account : Text::sorted(secrets->keys())) {
        if (!recoverRecord(locked, data, account, secrets->value(account)))
            ++unreadable;
    }
    if (unreadable > 0) {
        logLine("PluginStore: store rebuild skipped " + QString::number(unreadable)
                + " unreadable Keychain item(s) under service " + locked.store().keychainService());
    }

    if (!hasSoundIdentifiers(data, *secrets)) {
        data.storeReadFailed = true;
        for (VaultItem& item : data.vaultItems)
            item.notes = unsafeIdentifiersText;
    }
    return data;
}

StoreLoadResult loadWithoutFile(const LockedStore& locked)
{
    UserData data = recoveredFromKeychain(locked);
    if (data.storeReadFailed)
        return blockedLoad(locked.store(), unsafeIdentifiersText, std::move(data));
    return {std::move(data), StoreLoadStatus::absent()};
}

StoreLoadResult isolateCorruptStore(const LockedStore& locked, Date now, const Error& cause)
{
    try {
        const QString backupPath = Files::moveAside(locked.store().path(), now);
        return {recoveredFromKeychain(locked), StoreLoadStatus::corrupted(backupPath)};
    } catch (const Error& error) {
        return blockedLoad(locked.store(),
                           errorDescription(cause) + " Isolation failed: " + errorDescription(error),
                           {.suppressesKeychainPruning = true});
    }
}

StoreLoadResult loadFromFile(const LockedStore& locked, const QByteArray& bytes, Date now)
{
    UserData data;
    try {
        data = Json::decode<UserData>(bytes);
    } catch (const JsonError& error) {
        return isolateCorruptStore(locked, now, error);
    }
    if (!hasSoundIdentifiers(data))
        return blockedLoad(locked.store(), unsafeIdentifiersText, std::move(data));
    data.snapshotRevision = StoreSnapshotRevision{LockedStore::digest(bytes)};

    if (const auto secrets = readSecrets(locked)) {
        hydrateAll(locked, data, *secrets);
        if (!hasSoundIdentifiers(data, *secrets))
            return blockedLoad(locked.store(), unsafeIdentifiersText, std::move(data));
    } else {
        data.keychainHydrationFailed = true;
    }
    return {std::move(data), StoreLoadStatus::loaded()};
}

} // namespace

StoreLoadResult loadLocked(const LockedStore& locked, Date now)
{
    std::optional<QByteArray> bytes;
    try {
        bytes = locked.readStoreBytes();
    } catch (const Error& error) {
        return blockedLoad(locked.store(), errorDescription(error));
    }

    try {
        SaveJournal(locked).verify();
    } catch (const Error& error) {
        return blockedLoad(locked.store(), "Transaction recovery could not establish metadata state: "
                                               + errorDescription(error));
    }
    const std::optional<QString> setAsideJournal = SaveJournal(locked).finishLeftover(now);
    StoreLoadResult result = bytes ? loadFromFile(locked, *bytes, now) : loadWithoutFile(locked);
    if (setAsideJournal && !result.status.isDegraded())
        result.status = StoreLoadStatus::journalSetAside(*setAsideJournal);
    return result;
}

StoreLoadResult blockedLoad(const PluginStore& store, const QString& reason, UserData data)
{
    data.storeReadFailed = true;
    return {std::move(data), StoreLoadStatus::corruptionIsolationFailed(store.path(), reason)};
}

} // namespace wexla
