/*
 * Stores, lists, reads and deletes secrets as keyring items that carry a service and an account
 * attribute. Each public function passes its steps to `withKeyring`, which runs them as one
 * operation of the shared `KeyringSession`. Reads go from `list`, which pairs items with accounts,
 * to `secretsIn`, which fetches and decodes their secrets; writes search first and then update or
 * add. On the way, `reportingAs` turns a `KeyringError` into a `VaultError` that names the
 * operation and service.
 */
#include "Platform/LicenseVault.h"

#include "Platform/Linux/KeyringSession.h"
#include "Support/Collections.h"
#include "Support/Log.h"
#include "Support/Text.h"

namespace wexla::LicenseVault {
namespace {

constexpr char serviceAttribute[] = "service";
constexpr auto accountAttribute = KeyringSession::accountAttribute;

// Storing and looking up one account use this same pair, so a stored item is found again. The
// service alone matches the items of all its accounts.
Keyring::Attributes attributesOf(const QString& service, const QString& account)
{
    return {{serviceAttribute, service}, {accountAttribute, account}};
}

/// Runs a step and reports the keyring's failure as that of the named operation.
template <class Step>
auto reportingAs(const char* operation, const QString& service, const std::optional<QString>& account,
                 Step step)
{
    // Only a `KeyringError` is translated; a `VaultError` from the step passes through unchanged.
    // When calls are nested, the innermost one therefore names the operation: a failed update
    // inside `store` is reported as "SecItemUpdate", not "SecItemAdd".
    try {
        return step();
    } catch (const KeyringError& error) {
        // A status code alone would leave nothing to go on.
        logLine("LicenseVault: " + errorDescription(error));
        throw VaultError(error.status(), operation, service, account);
    }
}

template <class Steps>
auto withKeyring(Steps steps)
{
    // `run` holds a mutex that is not recursive, so steps must not call this namespace's public
    // functions, which would lock it again.
    return KeyringSession::shared().run(steps);
}

struct Listing {
    Keyring::ItemPaths items;
    /// Of `items`, in their order.
    QStringList accounts;
};

Listing list(KeyringSession& keyring, const QString& service, const Keyring::Attributes& attributes)
{
    return reportingAs("SecItemCopyMatching(listAccounts)", service, std::nullopt, [&] {
        Listing listing;
        listing.items = keyring.search(attributes);
        for (const auto& account : keyring.accountsOf(listing.items)) {
            // One item without a readable account fails the whole listing, since `items` and
            // `accounts` must stay parallel.
            if (!account)
                throw VaultError(Status::decode, "decodeAccounts", service);
            listing.accounts.append(*account);
        }
        return listing;
    });
}

QHash<Keyring::ItemPath, QByteArray> secretsOf(KeyringSession& keyring, const QString& service,
                                               const Listing& listing, EarlierReads earlier)
{
    try {
        return keyring.secretsOf(listing.items, earlier);
    } catch (const KeyringError&) {
        // One call answers for all items, so only a call for each can tell which of them fails.
        QHash<Keyring::ItemPath, QByteArray> secrets;
        // If the second of three items fails, the first has been read, the error names the
        // second's account, and the third is not asked for. If none fails this time, the merged
        // result is returned as usual.
        for (qsizetype index = 0; index < listing.items.size(); ++index) {
            secrets.insert(reportingAs("readSecret", service, listing.accounts[index],
                                       [&] { return keyring.secretsOf({listing.items[index]}, earlier); }));
        }
        return secrets;
    }
}

/// Of the listing, the items of these accounts alone.
Listing onlyOf(const Listing& listing, const QStringList& accounts)
{
    const QSet<QString> wanted(accounts.begin(), accounts.end());
    Listing kept;
    for (qsizetype index = 0; index < listing.items.size(); ++index) {
        if (wanted.contains(listing.accounts[index])) {
            kept.items.append(listing.items[index]);
            kept.accounts.append(listing.accounts[index]);
        }
    }
    return kept;
}

Secrets secretsIn(KeyringSession& keyring, const QString& service, const Listing& listing,
                  EarlierReads earlier)
{
    const auto values = secretsOf(keyring, service, listing, earlier);

    Secrets secrets;
    for (qsizetype index = 0; index < listing.accounts.size(); ++index) {
        const QString& account = listing.accounts[index];
        const auto bytes = lookUp(values, listing.items[index]);
        // The keyring leaves out an item that it can no longer read, without an error, so the gap
        // is detected here.
        if (!bytes)
            throw VaultError(Status::itemNotFound, "readSecret", service, account);
        const auto text = Text::fromUtf8(*bytes);
        if (!text)
            throw VaultError(Status::decode, "decodeSecret", service, account);
        secrets.insert(account, *text);
    }
    return secrets;
}

Secrets readMatching(KeyringSession& keyring, const QString& service, const Keyring::Attributes& attributes,
                     EarlierReads earlier)
{
    return secretsIn(keyring, service, list(keyring, service, attributes), earlier);
}

/// Replaces the secret of the account's items, or adds one when there is none.
void storeInto(KeyringSession& keyring, const Keyring::ItemPaths& existing, const QString& service,
               const QString& account, const QString& secret)
{
    // After an add the loop has nothing to do. Otherwise every match is updated, because the
    // search covers all keyrings and a duplicate left alone would keep the old secret.
    if (existing.isEmpty())
        keyring.add("WEXLA Manager: " + account, attributesOf(service, account), secret.toUtf8());
    for (const Keyring::ItemPath& item : existing)
        reportingAs("SecItemUpdate", service, account, [&] { keyring.update(item, secret.toUtf8()); });
}

} // namespace

QStringList listAccounts(const QString& service)
{
    return withKeyring([&](KeyringSession& keyring) {
        return list(keyring, service, {{serviceAttribute, service}}).accounts;
    });
}

std::variant<Secrets, VaultError> readAllResult(const QString& service, EarlierReads earlier)
{
    try {
        return withKeyring([&](KeyringSession& keyring) {
            return readMatching(keyring, service, {{serviceAttribute, service}}, earlier);
        });
    } catch (const VaultError& error) {
        // Connecting happens inside the step that `list` wraps, so a failure to connect also
        // arrives here, with its own status.
        return error;
    } catch (const std::exception& error) {
        logLine("LicenseVault: " + errorDescription(error));
        return VaultError(Status::internalError, "readAll", service);
    }
}

Secrets readAfresh(const QStringList& accounts, const QString& service)
{
    return withKeyring([&](KeyringSession& keyring) {
        // One search for all of them, rather than a search for each.
        const Listing listing = list(keyring, service, {{serviceAttribute, service}});
        // With a, b and c stored and a and d requested, only a's secret is fetched; d is simply
        // absent from the result.
        return secretsIn(keyring, service, onlyOf(listing, accounts), EarlierReads::ignored);
    });
}

std::optional<QString> read(const QString& account, const QString& service)
{
    try {
        return withKeyring([&](KeyringSession& keyring) {
            // An account that is not stored gives an empty result and so no value, just as a
            // failure does; only the failure is logged.
            return lookUp(
                readMatching(keyring, service, attributesOf(service, account), EarlierReads::ignored),
                account);
        });
    } catch (const VaultError& error) {
        logLine("LicenseVault.read(" + account + "): OSStatus "
                + QString::number(static_cast<qint32>(error.status())));
        return std::nullopt;
    }
}

void store(const QString& secret, const QString& account, const QString& service)
{
    // Search and write share one operation, so no other thread can add the same account through
    // this session in between.
    withKeyring([&](KeyringSession& keyring) {
        reportingAs("SecItemAdd", service, account, [&] {
            storeInto(keyring, keyring.search(attributesOf(service, account)), service, account, secret);
        });
    });
}

void storeEach(const std::vector<std::pair<QString, QString>>& accountsAndSecrets, const QString& service)
{
    // `front()` below needs at least one entry.
    if (accountsAndSecrets.empty())
        return;
    withKeyring([&](KeyringSession& keyring) {
        // One search finds the items of every account; a search for each would add its round trips
        // to every write.
        QHash<QString, Keyring::ItemPaths> itemsByAccount;
        // A failed search concerns all the accounts, but the error has room for one, so it names
        // the first.
        reportingAs("SecItemAdd", service, accountsAndSecrets.front().first, [&] {
            const Keyring::ItemPaths items = keyring.search({{serviceAttribute, service}});
            const auto accounts = keyring.accountsOf(items);
            for (qsizetype index = 0; index < items.size(); ++index) {
                // Unlike `list`, this skips an item without a readable account, which then does
                // not stop the writes.
                if (accounts[index])
                    itemsByAccount[*accounts[index]].append(items[index]);
            }
        });
        for (const auto& [account, secret] : accountsAndSecrets) {
            // A new account gets an empty list from `value`, which makes `storeInto` add an item.
            // A failure ends the loop, and the accounts already written stay written.
            reportingAs("SecItemAdd", service, account,
                        [&] { storeInto(keyring, itemsByAccount.value(account), service, account, secret); });
        }
    });
}

void remove(const QString& account, const QString& service)
{
    withKeyring([&](KeyringSession& keyring) {
        reportingAs("SecItemDelete", service, account, [&] {
            // When nothing matches, the loop does not run and the removal succeeds.
            for (const Keyring::ItemPath& item : keyring.search(attributesOf(service, account)))
                keyring.remove(item);
        });
    });
}

} // namespace wexla::LicenseVault
