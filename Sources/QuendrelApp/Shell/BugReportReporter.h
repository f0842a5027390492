#pragma once

#include <QString>

class QWidget;

namespace wexla {

struct ScreenServices;

namespace BugReportReporter {

/// Opens a draft in the mail program. Failing that it is copied, or shown, and an alert on the window
/// that asked for the report says so.
void present(const QString& language, const ScreenServices& services, QWidget& window);

} // namespace BugReportReporter
} // namespace wexla
