#pragma once

#include "Support/Error.h"

namespace wexla {

class VaultAttachmentError : public Error {
public:
    enum class Kind { ioFailed, decryptFailed };

    static VaultAttachmentError ioFailed(const QString& detail)
    {
        return {Kind::ioFailed, detail, "Attachment I/O failed: " + detail};
    }
    static VaultAttachmentError decryptFailed()
    {
        return {Kind::decryptFailed, {}, "Attachment could not be decrypted."};
    }

    Kind kind() const { return m_kind; }
    /// Of `ioFailed`.
    const QString& detail() const { return m_detail; }

private:
    VaultAttachmentError(Kind kind, QString detail, const QString& description)
        : Error(description), m_kind(kind), m_detail(std::move(detail))
    {}

    Kind m_kind;
    QString m_detail;
};

} // namespace wexla
