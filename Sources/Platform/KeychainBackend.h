#pragma once

#include <QHash>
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
    /// The same, for a caller that knows that no secret has been replaced since its last read. The
    /// answer may come from that read, as far as the keychain shows its items unchanged.
    virtual Secrets rereadAll() { return readAll(); }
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
