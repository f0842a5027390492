#pragma once

#include <QString>

namespace wexla {

/// Writes one line to the system log, through Qt's message handler. Never pass it a secret.
void logLine(const QString& line);

} // namespace wexla
