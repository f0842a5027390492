#pragma once

#include <QString>

#include <optional>

/// How the report's page writes single values.
namespace wexla::MatchReportHtml {

/// "48 kHz", "44.1 kHz"
QString formatHz(qint64 hertz);

/// Minutes and seconds, to the tenth: "02:05", "62:05.5". Nothing for what cannot be a length.
std::optional<QString> formatLength(double seconds);

/// "#abc" for 3, 6 or 8 hexadecimal digits, with or without "#". Any other text could carry a style of
/// the session's choosing into the page, and gives nothing.
std::optional<QString> sanitizedSwatchColor(const QString& text);

} // namespace wexla::MatchReportHtml
