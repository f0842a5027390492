#pragma once

#include "Support/Error.h"

namespace wexla {

/// A move into or out of the Unused folder failed.
class QuarantineError : public Error {
public:
    enum class Kind {
        sourceMissing,
        destinationExists,
        move,
        payloadRetained,
        payloadRetainedAfterRollbackFailed,
        unsafeRecord,
        unsafeID,
    };

    static QuarantineError sourceMissing(const QString& path);
    static QuarantineError destinationExists(const QString& path);
    static QuarantineError move(const QString& message);
    static QuarantineError payloadRetained(const QString& path);
    static QuarantineError payloadRetainedAfterRollbackFailed(const QString& path, const QString& reason);
    static QuarantineError unsafeRecord(const QString& detail);
    static QuarantineError unsafeID(const QString& id);

    Kind kind() const { return m_kind; }
    /// The path, message, detail or id that the case was made with.
    const QString& payload() const { return m_payload; }
    /// Why the rollback failed; empty in every other case.
    const QString& reason() const { return m_reason; }

private:
    QuarantineError(Kind kind, const QString& description, QString payload, QString reason = {})
        : Error(description), m_kind(kind), m_payload(std::move(payload)), m_reason(std::move(reason))
    {}

    Kind m_kind;
    QString m_payload;
    QString m_reason;
};

} // namespace wexla
