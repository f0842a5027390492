#pragma once

#include <QString>

namespace wexla {

enum class LogLevel {
    notice,
    /// Something failed that the user or a developer will want to find.
    error,
};

/// Writes one line to the system log, through Qt's message handler. Never pass it a secret.
void logLine(const QString& line, LogLevel level = LogLevel::notice);

} // namespace wexla
