#pragma once

#include "Support/Error.h"

namespace wexla {

/// A move into or out of the downloads quarantine failed.
class DownloadsCleanerError : public Error {
public:
    enum class Kind {
        move,
        payloadRetained,
        payloadRetainedAfterRollbackFailed,
        invalidInput,
        sourceMissing,
        destinationExists,
    };

    static DownloadsCleanerError move(const QString& message);
    static DownloadsCleanerError payloadRetained(const QString& path);
    static DownloadsCleanerError payloadRetainedAfterRollbackFailed(const QString& path,
                                                                    const QString& reason);
    static DownloadsCleanerError invalidInput(const QString& rule);
    static DownloadsCleanerError sourceMissing();
    static DownloadsCleanerError destinationExists();

    Kind kind() const { return m_kind; }
    /// The message, path or rule that the case was made with.
    const QString& payload() const { return m_payload; }

private:
    DownloadsCleanerError(Kind kind, const QString& description, QString payload = {})
        : Error(description), m_kind(kind), m_payload(std::move(payload))
    {}

    Kind m_kind;
    QString m_payload;
};

} // namespace wexla
