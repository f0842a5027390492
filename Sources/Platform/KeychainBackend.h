#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

#include <utility>
#include <vector>

namespace wexla {

/// Secret texts by account.
using Secrets = QHash<QString, QString>;

/// Keeps the secrets of one service. A keychain that is locked or out of reach is an `Error`, never
/// an empty one: the store would take that to mean that the secrets are gone.
class KeychainBackend {
public:
    virtual ~KeychainBackend() = default;

    virtual QStringList listAccounts() = 0;
    /// All of them or an error: one unreadable item fails the whole read.
    virtual Secrets readAll() = 0;
    /// The same, but a secret may come from this process's last read of it, where the keychain shows
    /// its item unchanged since. The keychain does not show a secret that another program has set in
    /// place, so such a secret may be out of date: a caller that acts on one reads it with `readAfresh`.
    virtual Secrets rereadAll() { return readAll(); }
    /// The secrets of these accounts alone, as the keychain holds them now and never from an earlier
    /// read. An account that has no item is left out.
    virtual Secrets readAfresh(const QStringList& accounts)
    {
        const QSet<QString> wanted(accounts.begin(), accounts.end());
        Secrets secrets = readAll();
        secrets.removeIf([&](const auto& secret) { return !wanted.contains(secret.key()); });
        return secrets;
    }
    /// Creates the account's item or replaces its secret.
    virtual void store(const QString& secret, const QString& account) = 0;
    /// Stores each secret under its account in turn, and stops at the first that fails.
    virtual void storeEach(const std::vector<std::pair<QString, QString>>& accountsAndSecrets)
    {
        for (const auto& [account, secret] : accountsAndSecrets)
            store(secret, account);
    }
    /// An absent item is no error.
    virtual void remove(const QString& account) = 0;
};

} // namespace wexla
