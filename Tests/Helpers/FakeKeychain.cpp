/*
 * Keeps secrets in memory and lets a test choose which calls fail. The keychain operations ask
 * `failIfDue` before they touch anything, so a failure leaves both the secrets and the notes of
 * fresh reads as they were. One recursive mutex guards all state, since `readAll` calls
 * `rereadAll` while holding it.
 */
#include "Helpers/FakeKeychain.h"

#include "Platform/LicenseVault.h"
#include "Support/Text.h"

namespace wexla::test {

void FakeKeychain::failWhen(FailureRule rule)
{
    const std::scoped_lock guard(m_mutex);
    // Replaces the rule before it: after `failEvery` for reads and then for stores, only stores
    // fail. An empty rule fails nothing.
    m_failureRule = std::move(rule);
}

void FakeKeychain::failEvery(Operation failing)
{
    failWhen([failing](Operation operation, const QString&) { return operation == failing; });
}

void FakeKeychain::lock()
{
    failWhen([](Operation, const QString&) { return true; });
}

Secrets FakeKeychain::secrets() const
{
    const std::scoped_lock guard(m_mutex);
    return m_secrets;
}

void FakeKeychain::setSecrets(const Secrets& secrets)
{
    const std::scoped_lock guard(m_mutex);
    m_secrets = secrets;
}

QStringList FakeKeychain::takeFreshReads()
{
    const std::scoped_lock guard(m_mutex);
    // Empties the list as it returns it, so each fresh read is reported once.
    return std::exchange(m_freshReads, {});
}

Secrets FakeKeychain::readAll()
{
    const std::scoped_lock guard(m_mutex);
    Secrets secrets = rereadAll();
    // Reached only if the read did not throw. Sorting makes the order independent of the
    // container's.
    m_freshReads.append(Text::sorted(secrets.keys()));
    return secrets;
}

Secrets FakeKeychain::rereadAll()
{
    const std::scoped_lock guard(m_mutex);
    failIfDue(Operation::read, "SecItemCopyMatching(listAccounts)", {});
    return m_secrets;
}

Secrets FakeKeychain::readAfresh(const QStringList& accounts)
{
    const std::scoped_lock guard(m_mutex);
    failIfDue(Operation::read, "SecItemCopyMatching(listAccounts)", {});
    Secrets secrets;
    for (const QString& account : accounts) {
        // An account without a secret is left out of the result and of the notes; it is no error.
        if (const auto found = m_secrets.constFind(account); found != m_secrets.cend()) {
            secrets.insert(account, *found);
            m_freshReads.append(account);
        }
    }
    return secrets;
}

void FakeKeychain::store(const QString& secret, const QString& account)
{
    const std::scoped_lock guard(m_mutex);
    failIfDue(Operation::store, "SecItemAdd", account);
    m_secrets.insert(account, secret);
}

void FakeKeychain::remove(const QString& account)
{
    const std::scoped_lock guard(m_mutex);
    failIfDue(Operation::remove, "SecItemDelete", account);
    m_secrets.remove(account);
}

void FakeKeychain::failIfDue(Operation operation, const char* name, const QString& account) const
{
    // The rule runs with the mutex held, so it should not wait for another thread that uses this
    // keychain.
    if (m_failureRule && m_failureRule(operation, account)) {
        throw LicenseVault::VaultError(LicenseVault::Status::interactionNotAllowed, name,
                                       LicenseVault::service, Text::nonEmpty(account));
    }
}

} // namespace wexla::test
