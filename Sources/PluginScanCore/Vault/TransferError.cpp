#include "PluginScanCore/Vault/TransferError.h"

namespace wexla::VaultTransfer {

TransferError TransferError::unsupportedVersion(qint64 version)
{
    const QString description = "This transfer file was made by a newer version of WEXLA Manager (format "
                                + QString::number(version) + ").";
    return {Kind::unsupportedVersion, description, {}, version};
}

TransferError TransferError::corrupt(const QString& detail)
{
    return {Kind::corrupt, "That file isn't a valid WEXLA Manager transfer file.", detail};
}

TransferError TransferError::attachmentKeyMissing(const QString& attachmentID)
{
    return {Kind::attachmentKeyMissing, "Missing attachment key for " + attachmentID + '.', attachmentID};
}

TransferError TransferError::wrongPassphrase()
{
    return {Kind::wrongPassphrase, "Incorrect passphrase."};
}

} // namespace wexla::VaultTransfer
