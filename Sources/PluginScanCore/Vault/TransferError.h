#pragma once

#include "Support/Error.h"

namespace wexla::VaultTransfer {

class TransferError : public Error {
public:
    enum class Kind { unsupportedVersion, corrupt, attachmentKeyMissing, wrongPassphrase };

    static TransferError unsupportedVersion(qint64 version);
    static TransferError corrupt(const QString& detail);
    static TransferError attachmentKeyMissing(const QString& attachmentID);
    static TransferError wrongPassphrase();

    Kind kind() const { return m_kind; }
    /// What is `corrupt`, for diagnostics; for `attachmentKeyMissing`, the attachment's id.
    const QString& detail() const { return m_detail; }
    /// Of `unsupportedVersion`.
    qint64 version() const { return m_version; }

private:
    TransferError(Kind kind, const QString& description, QString detail = {}, qint64 version = 0)
        : Error(description), m_kind(kind), m_detail(std::move(detail)), m_version(version)
    {}

    Kind m_kind;
    QString m_detail;
    qint64 m_version;
};

} // namespace wexla::VaultTransfer
