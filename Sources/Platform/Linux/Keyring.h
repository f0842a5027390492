#pragma once

#include "Platform/LicenseVault.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <memory>
#include <vector>

struct _SecretService;

namespace wexla {

/// Why a call to the keyring failed. It does not know for which operation: `LicenseVault` adds that.
class KeyringError : public Error {
public:
    KeyringError(LicenseVault::Status status, const QString& description)
        : Error(description), m_status(status)
    {}

    LicenseVault::Status status() const { return m_status; }

private:
    LicenseVault::Status m_status;
};

/// The desktop's keyring, through libsecret. Items are named by their D-Bus paths, as libsecret's
/// item objects cost more than a millisecond each. Every failure is a `KeyringError`.
class Keyring {
public:
    using Attributes = QMap<QString, QString>;
    using ItemPath = QByteArray;
    using ItemPaths = QByteArrayList;

    /// What the keyring has announced since they were last taken.
    struct Reports {
        /// Created, replaced, changed or deleted. A secret set in place is not announced.
        QSet<ItemPath> items;
        /// A keyring came or went, and with it any number of items.
        bool everything = false;
    };

    /// Connects to the default keyring. If that is locked, the desktop may ask the user to unlock it.
    Keyring();
    ~Keyring();
    Keyring(const Keyring&) = delete;
    Keyring& operator=(const Keyring&) = delete;

    /// Whether the keyring that this connected to still runs and is still unlocked. Once it is not,
    /// only a new connection can reach the keyring again.
    bool isCurrent() const;

    /// In all of the user's keyrings, so that choosing another default hides nothing. Once it returns,
    /// `takeReports()` holds every change that the keyring announced before its answer.
    ItemPaths search(const Attributes& attributes) const;
    Reports takeReports();

    /// One answer for each item, in order.
    std::vector<std::optional<QString>> attributeOf(const ItemPaths& items, const char* name) const;
    /// Leaves out an item that has gone or been locked since the search.
    QHash<ItemPath, QByteArray> secretsOf(const ItemPaths& items) const;

    void add(const QString& label, const Attributes& attributes, const QByteArray& secret) const;
    void update(const ItemPath& item, const QByteArray& secret) const;
    void remove(const ItemPath& item) const;

private:
    struct State {
        bool isLocked = false;
        /// The unique bus name of the keyring's process, which a restart changes.
        QByteArray owner;
    };
    class Watch;

    State state() const;
    void unlock(const ItemPaths& objects) const;

    std::shared_ptr<_SecretService> m_service;
    QByteArray m_defaultCollection;
    QByteArray m_owner;
    std::unique_ptr<Watch> m_watch;
};

} // namespace wexla
