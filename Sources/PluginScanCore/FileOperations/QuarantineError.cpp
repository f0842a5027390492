/*
 * Builds each error from a kind, an English sentence to show or log, and the bare path, id or
 * message as payload, so that callers need not cut it out of the sentence.
 */
#include "PluginScanCore/FileOperations/QuarantineError.h"

namespace wexla {

QuarantineError QuarantineError::sourceMissing(const QString& path)
{
    return {Kind::sourceMissing, "File no longer exists: " + path, path};
}

QuarantineError QuarantineError::destinationExists(const QString& path)
{
    return {Kind::destinationExists, "Something is already at the original location: " + path, path};
}

// With no single path to blame, the message is both the description and the payload.
QuarantineError QuarantineError::move(const QString& message)
{
    return {Kind::move, message, message};
}

QuarantineError QuarantineError::payloadRetained(const QString& path)
{
    return {Kind::payloadRetained, "Save failed; payload retained at: " + path, path};
}

// The item is still at `path`, where the undone move had put it. The reason appears in the
// sentence and is also kept apart from it.
QuarantineError QuarantineError::payloadRetainedAfterRollbackFailed(const QString& path,
                                                                    const QString& reason)
{
    return {Kind::payloadRetainedAfterRollbackFailed,
            "Save failed and rollback also failed (" + reason + "); payload retained at: " + path, path,
            reason};
}

QuarantineError QuarantineError::unsafeRecord(const QString& detail)
{
    return {Kind::unsafeRecord, "Manifest rejected (unsafe record): " + detail, detail};
}

QuarantineError QuarantineError::unsafeID(const QString& id)
{
    return {Kind::unsafeID, "Record id is not a safe path component: " + id, id};
}

} // namespace wexla
