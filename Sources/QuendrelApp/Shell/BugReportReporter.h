#pragma once

#include <QString>

namespace wexla {

struct ScreenServices;

namespace BugReportReporter {

/// Opens a draft in the mail program. Failing that it is copied, or shown, and an alert says so.
void present(const QString& language, const ScreenServices& services);

} // namespace BugReportReporter
} // namespace wexla
