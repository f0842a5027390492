/*
 * Each factory pairs a kind with a readable description and, where there is one, keeps the bare
 * message, path or rule as payload, so that callers need not take the text apart.
 */
#include "PluginScanCore/FileOperations/DownloadsCleanerError.h"

namespace wexla {

DownloadsCleanerError DownloadsCleanerError::move(const QString& message)
{
    return {Kind::move, message, message};
}

DownloadsCleanerError DownloadsCleanerError::payloadRetained(const QString& path)
{
    return {Kind::payloadRetained, "Save failed; payload retained at: " + path, path};
}

// Only the path becomes the payload; the reason appears in the description alone.
DownloadsCleanerError DownloadsCleanerError::payloadRetainedAfterRollbackFailed(const QString& path,
                                                                                const QString& reason)
{
    return {Kind::payloadRetainedAfterRollbackFailed,
            "Save failed and rollback also failed (" + reason + "); payload retained at: " + path, path};
}

DownloadsCleanerError DownloadsCleanerError::invalidInput(const QString& rule)
{
    return {Kind::invalidInput, "Invalid input: " + rule, rule};
}

// Has no detail to carry, so the payload stays empty.
DownloadsCleanerError DownloadsCleanerError::sourceMissing()
{
    return {Kind::sourceMissing, "The installer file is no longer where it was."};
}

DownloadsCleanerError DownloadsCleanerError::destinationExists()
{
    return {Kind::destinationExists, "Something is already at the original location."};
}

} // namespace wexla
