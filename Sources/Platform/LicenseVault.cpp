#include "Platform/LicenseVault.h"

namespace wexla::LicenseVault {

VaultError::VaultError(Status status, const QString& operation, const QString& service,
                       const std::optional<QString>& account)
    : Error("Keychain " + operation + " failed (OSStatus " + QString::number(static_cast<qint32>(status))
            + ") service=" + service + " account=" + account.value_or("<nil>")),
      m_status(status), m_operation(operation), m_service(service), m_account(account)
{}

} // namespace wexla::LicenseVault
