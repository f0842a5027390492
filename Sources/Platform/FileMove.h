#pragma once

#include "Support/Uuid.h"

#include <QString>

/// Moves that never overwrite and work across volumes.
///
/// Whatever is half copied or half removed lies under a hidden name made from `workId`. So wherever a
/// move is cut short, the item is whole at its source, at its destination or at both, and what is at
/// either is never a part of it.
namespace wexla::FileMove {

/// The destination's folder must exist. If this throws, the item is still at its source; something in
/// the way is a `PosixError` of `EEXIST`.
void move(const QString& source, const QString& destination, const QString& workId = newUuid());

/// Removes an item so that it is whole for as long as it is there.
void discard(const QString& path, const QString& workId);

/// Removes what an interrupted `move` or `discard` has left beside the path. A folder that is not there,
/// as on a volume that is not mounted, is an error: what was left in it may come back with it.
void removeLeftovers(const QString& path, const QString& workId);

/// Does that at each end of a move that can be reached, then throws the first failure, if any.
void removeLeftoversAtEnds(const QString& source, const QString& destination, const QString& workId);

} // namespace wexla::FileMove
