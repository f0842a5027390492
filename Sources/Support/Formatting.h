#pragma once

#include "Support/Date.h"

#include <QString>

/// Values as people read them, in their locale.
namespace wexla::Formatting {

/// A file size in units of 1000: "512 bytes", "48 KB", "12.4 MB", "1.25 GB".
QString byteCount(qint64 bytes);

/// "12,345"
QString number(qint64 value);

/// "Mar 1, 2025"
QString mediumDate(Date date);

/// "Mar 1, 2025, 9:30 AM"
QString mediumDateShortTime(Date date);
/// The same in the customs of a language alone ("de", "zh-Hant"), whatever the user's region.
QString mediumDateShortTime(Date date, const QString& languageTag);
/// "March 1, 2025 at 9:30 AM"
QString longDateShortTime(Date date);

} // namespace wexla::Formatting
