/*
 * Offers two ways to treat a failed `readAllResult`: the free `readAll` gives an empty set, while
 * the backend's `read` throws the error.
 */
#include "Platform/LicenseVault.h"

namespace wexla::LicenseVault {

// The message names service and account, with "<nil>" where the operation concerned no single
// account.
VaultError::VaultError(Status status, const QString& operation, const QString& service,
                       const std::optional<QString>& account)
    : Error("Keychain " + operation + " failed (OSStatus " + QString::number(static_cast<qint32>(status))
            + ") service=" + service + " account=" + account.value_or("<nil>")),
      m_status(status), m_operation(operation), m_service(service), m_account(account)
{}

// A caller cannot tell a failed read from a keychain without items.
Secrets readAll(const QString& service)
{
    auto result = readAllResult(service);
    return std::holds_alternative<Secrets>(result) ? std::get<Secrets>(std::move(result)) : Secrets();
}

} // namespace wexla::LicenseVault

namespace wexla {

Secrets SystemKeychainBackend::read(LicenseVault::EarlierReads earlier) const
{
    auto result = LicenseVault::readAllResult(m_service, earlier);
    if (const auto* error = std::get_if<LicenseVault::VaultError>(&result))
        throw *error;
    return std::get<Secrets>(std::move(result));
}

} // namespace wexla
