#pragma once

#include "Support/Error.h"

namespace wexla {

/// Why a change of language failed. The descriptions are for the log and are not translated.
class AppRelaunchError : public Error {
public:
    enum class Kind {
        notApplicationBundle,
        applicationDidNotOpen,
        preferenceWriteFailed,
        acknowledgementTimedOut,
        invalidAcknowledgement,
        preferenceRollbackFailed,
    };

    explicit AppRelaunchError(Kind kind);
    /// `applicationDidNotOpen`, in the platform's own words.
    static AppRelaunchError fromPlatform(const Error& cause);

    Kind kind() const { return m_kind; }

private:
    AppRelaunchError(Kind kind, const QString& description) : Error(description), m_kind(kind) {}

    Kind m_kind;
};

} // namespace wexla
