#pragma once

#include "Platform/KeychainBackend.h"

#include <functional>
#include <mutex>

namespace wexla::test {

/// A keychain in memory, for any thread: `PluginStore({.keychainBackend = keychain})`.
class FakeKeychain final : public KeychainBackend {
public:
    enum class Operation { read, store, remove };
    /// The account of a read is empty.
    using FailureRule = std::function<bool(Operation, const QString& account)>;

    /// From now on, every call for which the rule holds throws a `VaultError` and changes nothing.
    void failWhen(FailureRule rule);
    void failEvery(Operation failing);
    /// Fails every call.
    void lock();
    /// Ends all failures.
    void unlock() { failWhen({}); }

    // These two go round the failures.
    Secrets secrets() const;
    void setSecrets(const Secrets& secrets);

    /// The accounts whose secrets were read as the keychain holds them now, in the order read, since
    /// the last call; `readAll` reads every one so, `readAfresh` those asked for.
    QStringList takeFreshReads();

    QStringList listAccounts() override { return rereadAll().keys(); }
    Secrets readAll() override;
    /// Like a keychain that shows every item unchanged since this process last read it, it reads no
    /// secret afresh.
    Secrets rereadAll() override;
    Secrets readAfresh(const QStringList& accounts) override;
    void store(const QString& secret, const QString& account) override;
    void remove(const QString& account) override;

private:
    void failIfDue(Operation operation, const char* name, const QString& account) const;

    mutable std::recursive_mutex m_mutex;
    Secrets m_secrets;
    FailureRule m_failureRule;
    QStringList m_freshReads;
};

} // namespace wexla::test
