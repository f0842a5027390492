#include "Platform/LicenseVault.h"

#include "Platform/Linux/Keyring.h"
#include "Support/Collections.h"
#include "Support/Log.h"
#include "Support/Text.h"

namespace wexla::LicenseVault {
namespace {

constexpr char serviceAttribute[] = "service";
constexpr char accountAttribute[] = "account";

Keyring::Attributes attributesOf(const QString& service, const QString& account)
{
    return {{serviceAttribute, service}, {accountAttribute, account}};
}

/// Runs a step and reports the keyring's failure as that of the named operation.
template <class Step>
auto reportingAs(const char* operation, const QString& service, const std::optional<QString>& account,
                 Step step)
{
    try {
        return step();
    } catch (const KeyringError& error) {
        // A status code alone would leave nothing to go on.
        logLine("LicenseVault: " + errorDescription(error));
        throw VaultError(error.status(), operation, service, account);
    }
}

struct Listing {
    Keyring keyring;
    Keyring::ItemPaths items;
    /// Of `items`, in their order.
    QStringList accounts;
};

Listing list(const QString& service, const Keyring::Attributes& attributes)
{
    return reportingAs("SecItemCopyMatching(listAccounts)", service, std::nullopt, [&] {
        Listing listing;
        listing.items = listing.keyring.search(attributes);
        for (const auto& account : listing.keyring.attributeOf(listing.items, accountAttribute)) {
            if (!account)
                throw VaultError(Status::decode, "decodeAccounts", service);
            listing.accounts.append(*account);
        }
        return listing;
    });
}

Secrets readMatching(const QString& service, const Keyring::Attributes& attributes)
{
    const Listing listing = list(service, attributes);
    const auto values = reportingAs("readSecret", service, std::nullopt,
                                    [&] { return listing.keyring.secretsOf(listing.items); });

    Secrets secrets;
    for (qsizetype index = 0; index < listing.accounts.size(); ++index) {
        const QString& account = listing.accounts[index];
        const auto bytes = lookUp(values, listing.items[index]);
        if (!bytes)
            throw VaultError(Status::itemNotFound, "readSecret", service, account);
        const auto text = Text::fromUtf8(*bytes);
        if (!text)
            throw VaultError(Status::decode, "decodeSecret", service, account);
        secrets.insert(account, *text);
    }
    return secrets;
}

} // namespace

QStringList listAccounts(const QString& service)
{
    return list(service, {{serviceAttribute, service}}).accounts;
}

Secrets readAll(const QString& service)
{
    return readMatching(service, {{serviceAttribute, service}});
}

std::optional<QString> read(const QString& account, const QString& service)
{
    try {
        return lookUp(readMatching(service, attributesOf(service, account)), account);
    } catch (const VaultError& error) {
        logLine("LicenseVault.read(" + account + "): OSStatus "
                + QString::number(static_cast<qint32>(error.status())));
        return std::nullopt;
    }
}

void store(const QString& secret, const QString& account, const QString& service)
{
    reportingAs("SecItemAdd", service, account, [&] {
        const Keyring keyring;
        const Keyring::ItemPaths existing = keyring.search(attributesOf(service, account));
        if (existing.isEmpty())
            keyring.add("WEXLA Manager: " + account, attributesOf(service, account), secret.toUtf8());
        for (const Keyring::ItemPath& item : existing)
            reportingAs("SecItemUpdate", service, account, [&] { keyring.update(item, secret.toUtf8()); });
    });
}

void remove(const QString& account, const QString& service)
{
    reportingAs("SecItemDelete", service, account, [&] {
        const Keyring keyring;
        for (const Keyring::ItemPath& item : keyring.search(attributesOf(service, account)))
            keyring.remove(item);
    });
}

} // namespace wexla::LicenseVault
