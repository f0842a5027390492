#pragma once

#include "QuendrelApp/Insights/SessionRow.h"

// Both exports keep the rows' order, and are in English whatever the user's language.

namespace wexla {

QString sessionCSV(const SessionRows& rows);

namespace SessionPDFReport {

/// When it throws, an earlier file at the path is as it was.
void write(const SessionRows& rows, qint64 totalInstances, const std::optional<QString>& formatLabel,
           const std::optional<QString>& note, const QString& path);

} // namespace SessionPDFReport
} // namespace wexla
