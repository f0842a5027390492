/*
 * Tries the mail program first and the clipboard second, then turns the result into the alert's
 * text.
 */
#include "BugReportCore/BugReportDelivery.h"

namespace wexla::BugReportDelivery {

using Result = BugReportDeliveryResult;

Result perform(const BugReportDraft& draft, const std::function<bool(const QUrl&)>& openURL,
               const std::function<bool(const QString&)>& copyText)
{
    // Returning here leaves the clipboard untouched when the mail program took the draft.
    if (openURL(draft.mailtoURL))
        return Result::opened;
    return copyText(draft.clipboardText) ? Result::copied : Result::manual;
}

std::optional<QString> fallbackMessage(Result result, const BugReportDraft& draft, const BugReportCopy& copy)
{
    if (result == Result::opened)
        return std::nullopt;
    // The draft is appended only for `manual`, since + binds tighter than ?: does.
    return result == Result::copied ? copy.fallbackCopied
                                    : copy.fallbackCopyFailed + "\n\n" + draft.clipboardText;
}

} // namespace wexla::BugReportDelivery
