#pragma once

#include <QString>

namespace wexla::MatchReportHtml {

/// The page's style sheet, with the coverage word in the colour of that tier.
QString styleSheet(const QString& coverageTierKey);

} // namespace wexla::MatchReportHtml
