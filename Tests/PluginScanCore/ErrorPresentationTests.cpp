/*
 * Checks how errors become text for the user. errorPresentation gives either nothing, a message
 * passed through as it stands, or other content that errorMessage turns into text. An error
 * without a presentation falls back to errorDescription.
 */
#include "Helpers/Testing.h"
#include "PluginScanCore/ErrorPresentation.h"
#include "PluginScanCore/FileOperations/DownloadsCleanerError.h"
#include "PluginScanCore/FileOperations/QuarantineError.h"
#include "PluginScanCore/FileOperations/TrashUninstallError.h"
#include "PluginScanCore/Vault/TransferError.h"
#include "PluginScanCore/Vault/VaultAttachmentError.h"

namespace wexla::test {
namespace {

using VaultTransfer::TransferError;

TEST(ErrorPresentation, FillsInWhatTheUserNeedsAndLeavesOutTheRest)
{
    // Details such as "why", "rule" or "../a" must not reach the user, while a path or the cause
    // of a failed read does. The "%@" inside the first path must survive, so inserted text may not
    // be read as a format again.
    const std::pair<QString, QString> cases[] = {
        {errorMessage(TrashUninstallError::restoreDidNotLand("/a %@")),
         "Finder didn't put the item back at /a %@."},
        {errorMessage(TrashUninstallError::automationDeniedNoMessage()),
         "Finder couldn't complete the operation."},
        {errorMessage(QuarantineError::payloadRetainedAfterRollbackFailed("/a", "why")),
         "Save failed; payload retained at: /a"},
        {errorMessage(QuarantineError::unsafeID("../a")), "Record id is not a safe path component."},
        {errorMessage(DownloadsCleanerError::invalidInput("rule")), "Invalid input."},
        {errorMessage(TransferError::corrupt("detail")),
         "That file isn't a valid WEXLA Manager transfer file."},
        {errorMessage(VaultAttachmentError::ioFailed("full")),
         "Couldn't read or write the attachment file: full"},
    };
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(shown, expected);
    EXPECT_THAT(errorMessage(TransferError::unsupportedVersion(2)), HasText("(format 2)"));
}

TEST(ErrorPresentation, PassesACompleteMessageThroughUnformatted)
{
    // Formatting this text would turn "%%" into "%" and look for an argument for "%@". Both have
    // to come out as they went in.
    const auto presentation = errorPresentation(TrashUninstallError::trash("100%% %@"));
    EXPECT_EQ(std::get<PassthroughMessage>(presentation.value()).text, "100%% %@");
}

TEST(ErrorPresentation, LeavesOtherErrorsToTheirOwnDescription)
{
    const PosixError error("/a", EACCES);
    EXPECT_FALSE(errorPresentation(error));
    EXPECT_EQ(errorMessage(error), errorDescription(error));
}

} // namespace
} // namespace wexla::test
