#pragma once

#include "BugReportCore/BugReportDraft.h"

#include <functional>
#include <optional>

namespace wexla {

enum class BugReportDeliveryResult { opened, copied, manual };

namespace BugReportDelivery {

/// Hands the draft to the mail program, or else to the clipboard. Each callback says whether it worked.
BugReportDeliveryResult perform(const BugReportDraft& draft, const std::function<bool(const QUrl&)>& openURL,
                                const std::function<bool(const QString&)>& copyText);

/// The text of the alert titled `copy.fallbackTitle`; nothing when the mail program has the draft.
std::optional<QString> fallbackMessage(BugReportDeliveryResult result, const BugReportDraft& draft,
                                       const BugReportCopy& copy);

} // namespace BugReportDelivery
} // namespace wexla
