#pragma once

#include "Platform/KeychainBackend.h"
#include "Support/Error.h"

#include <optional>
#include <variant>

namespace wexla {

/// The operating system's own store of secrets. Every failure is a `VaultError`.
namespace LicenseVault {

inline constexpr char service[] = "com.dolvenash.duveziridi.licenses";

/// The Keychain's status codes, in which failures are reported on every system.
enum class Status : qint32 {
    invalidParameter = -50,
    notAvailable = -25291,
    authFailed = -25293,
    itemNotFound = -25300,
    noDefaultKeychain = -25307,
    interactionNotAllowed = -25308,
    decode = -26275,
    internalError = -67671,
};

class VaultError : public Error {
public:
    VaultError(Status status, const QString& operation, const QString& service,
               const std::optional<QString>& account = std::nullopt);

    Status status() const { return m_status; }
    const QString& operation() const { return m_operation; }
    const QString& service() const { return m_service; }
    /// Absent for an operation on the whole service.
    const std::optional<QString>& account() const { return m_account; }

private:
    Status m_status;
    QString m_operation;
    QString m_service;
    std::optional<QString> m_account;
};

/// Whether a read may answer from this process's earlier reads, for the items that the keychain
/// shows unchanged since. A secret set in place is the one change that is not announced, so a
/// trusted answer may be out of date: only a caller that reads afresh whatever it acts on may ask for it.
enum class EarlierReads { ignored, trusted };

QStringList listAccounts(const QString& service);
/// Every secret of the service, or why they cannot be read: one unreadable item fails the whole read.
std::variant<Secrets, VaultError> readAllResult(const QString& service,
                                                EarlierReads earlier = EarlierReads::ignored);
/// The same, with nothing at all for a failure.
Secrets readAll(const QString& service);
/// The secrets of these accounts alone, never from an earlier read; an account without an item is left out.
Secrets readAfresh(const QStringList& accounts, const QString& service);
/// Nothing when the account has no secret, and also, after a line in the log, when it cannot be read.
std::optional<QString> read(const QString& account, const QString& service = LicenseVault::service);
void store(const QString& secret, const QString& account, const QString& service = LicenseVault::service);
/// Stores each secret under its account in turn, as `store` would, and stops at the first that fails.
void storeEach(const std::vector<std::pair<QString, QString>>& accountsAndSecrets, const QString& service);
void remove(const QString& account, const QString& service = LicenseVault::service);

} // namespace LicenseVault

class SystemKeychainBackend final : public KeychainBackend {
public:
    explicit SystemKeychainBackend(QString service) : m_service(std::move(service)) {}

    QStringList listAccounts() override { return LicenseVault::listAccounts(m_service); }
    Secrets readAll() override { return read(LicenseVault::EarlierReads::ignored); }
    Secrets rereadAll() override { return read(LicenseVault::EarlierReads::trusted); }
    Secrets readAfresh(const QStringList& accounts) override
    {
        return LicenseVault::readAfresh(accounts, m_service);
    }
    void store(const QString& secret, const QString& account) override
    {
        LicenseVault::store(secret, account, m_service);
    }
    void storeEach(const std::vector<std::pair<QString, QString>>& accountsAndSecrets) override
    {
        LicenseVault::storeEach(accountsAndSecrets, m_service);
    }
    void remove(const QString& account) override { LicenseVault::remove(account, m_service); }

private:
    Secrets read(LicenseVault::EarlierReads earlier) const;

    QString m_service;
};

} // namespace wexla
