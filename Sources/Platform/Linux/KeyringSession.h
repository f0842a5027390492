#pragma once

#include "Platform/Linux/Keyring.h"

#include <mutex>

namespace wexla {

/// This process's one connection to the keyring, and what it has read through it. The connection is
/// kept while the keyring runs and stays unlocked; after a restart or a lock the next call opens
/// another, and forgets every read. What is kept lives in memory only.
///
/// An item's account is kept until the keyring announces a change of the item. Its secret is kept
/// too, but used again only when the caller allows it: setting a secret in place is the one change
/// that the keyring does not announce.
class KeyringSession {
public:
    using EarlierReads = LicenseVault::EarlierReads;

    /// The attribute by which the vault names an item.
    static constexpr char accountAttribute[] = "account";

    static KeyringSession& shared();

    /// Runs the steps of one operation, with no other operation of this process in between. The
    /// steps are given this session, which connects when they first call on the keyring, so that a
    /// failure to connect is theirs.
    template <class Steps>
    auto run(Steps steps)
    {
        const std::lock_guard lock(m_mutex);
        m_isOpen = false;
        try {
            return steps(*this);
        } catch (...) {
            closeUnlessCurrent();
            throw;
        }
    }

    // These are for the steps of `run`.

    /// Also forgets what the keyring has announced as changed.
    Keyring::ItemPaths search(const Keyring::Attributes& attributes);
    /// One answer for each item, in order; nothing for an item without one.
    std::vector<std::optional<QString>> accountsOf(const Keyring::ItemPaths& items);
    /// Leaves out an item that has gone or been locked since the search.
    QHash<Keyring::ItemPath, QByteArray> secretsOf(const Keyring::ItemPaths& items, EarlierReads earlier);

    void add(const QString& label, const Keyring::Attributes& attributes, const QByteArray& secret);
    void update(const Keyring::ItemPath& item, const QByteArray& secret);
    void remove(const Keyring::ItemPath& item);

private:
    struct Known {
        std::optional<QString> account;
        std::optional<QByteArray> secret;
    };

    KeyringSession() = default;

    /// Connected for the operation that runs.
    Keyring& keyring();
    void close();
    void closeUnlessCurrent();

    std::mutex m_mutex;
    std::optional<Keyring> m_keyring;
    /// Whether the running operation has found `m_keyring` current.
    bool m_isOpen = false;
    QHash<Keyring::ItemPath, Known> m_known;
};

} // namespace wexla
