/*
 * Serves account and secret lookups from one keyring connection and a cache, `m_known`, keyed by
 * item path. `keyring()` checks or opens the connection, `search` drops outdated entries, and
 * `accountsOf` and `secretsOf` then ask the keyring for what the cache may not answer. Nothing
 * here locks, so the calls belong inside `run`, which holds the mutex.
 */
#include "Platform/Linux/KeyringSession.h"

#include "Support/Collections.h"

namespace wexla {

KeyringSession& KeyringSession::shared()
{
    // Never destroyed: the end of the process must not wait for the bus.
    static auto* const session = new KeyringSession;
    return *session;
}

// `run` clears `m_isOpen` first, so once the check has passed, later calls in the same operation
// skip its round trip.
Keyring& KeyringSession::keyring()
{
    if (!m_isOpen) {
        if (m_keyring && !m_keyring->isCurrent())
            close();
        if (!m_keyring)
            m_keyring.emplace();
        m_isOpen = true;
    }
    return *m_keyring;
}

void KeyringSession::close()
{
    // Both go together: a change announced between two connections reaches neither, so a kept
    // entry could be stale.
    m_keyring.reset();
    m_known.clear();
}

void KeyringSession::closeUnlessCurrent()
{
    if (m_keyring && !attempt([&] { return m_keyring->isCurrent(); }).value_or(false))
        close();
}

Keyring::ItemPaths KeyringSession::search(const Keyring::Attributes& attributes)
{
    Keyring::ItemPaths items = keyring().search(attributes);
    // Taking empties the reports, so they must be applied to `m_known` here, before it is read
    // again.
    const Keyring::Reports reports = keyring().takeReports();
    if (reports.everything)
        m_known.clear();
    for (const Keyring::ItemPath& item : reports.items)
        m_known.remove(item);
    return items;
}

std::vector<std::optional<QString>> KeyringSession::accountsOf(const Keyring::ItemPaths& items)
{
    const Keyring::ItemPaths unknown =
        filtered(items, [&](const Keyring::ItemPath& item) { return !m_known.value(item).account; });
    // With items A, B, C and only B known, `unknown` is A, C, so `accounts[1]` belongs to C.
    const auto accounts = keyring().attributeOf(unknown, accountAttribute);
    for (qsizetype index = 0; index < unknown.size(); ++index) {
        if (accounts[index])
            m_known[unknown[index]].account = accounts[index];
    }
    return mapped<std::vector<std::optional<QString>>>(
        items, [&](const Keyring::ItemPath& item) { return m_known.value(item).account; });
}

QHash<Keyring::ItemPath, QByteArray> KeyringSession::secretsOf(const Keyring::ItemPaths& items,
                                                               EarlierReads earlier)
{
    const auto isWanted = [&](const Keyring::ItemPath& item) {
        return earlier == EarlierReads::ignored || !m_known.value(item).secret;
    };
    const Keyring::ItemPaths wanted = filtered(items, isWanted);
    const QHash<Keyring::ItemPath, QByteArray> read =
        wanted.isEmpty() ? QHash<Keyring::ItemPath, QByteArray>() : keyring().secretsOf(wanted);

    QHash<Keyring::ItemPath, QByteArray> secrets;
    for (const Keyring::ItemPath& item : items) {
        Known& known = m_known[item];
        // An item missing from the reply also loses its cached secret.
        if (isWanted(item))
            known.secret = lookUp(read, item);
        if (known.secret)
            secrets.insert(item, *known.secret);
    }
    return secrets;
}

void KeyringSession::add(const QString& label, const Keyring::Attributes& attributes,
                         const QByteArray& secret)
{
    // The new item's path is announced, so nothing known can stand for it.
    keyring().add(label, attributes, secret);
}

void KeyringSession::update(const Keyring::ItemPath& item, const QByteArray& secret)
{
    // Forgotten before the write, as a write that throws leaves open which secret the keyring
    // holds.
    m_known[item].secret.reset();
    keyring().update(item, secret);
}

void KeyringSession::remove(const Keyring::ItemPath& item)
{
    m_known.remove(item);
    keyring().remove(item);
}

} // namespace wexla
