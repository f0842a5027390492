#pragma once

#include "PluginScanCore/Store/LockedStore.h"

namespace wexla {

/// Joins the data file and the Keychain into one `UserData`, or rebuilds what it can from the
/// Keychain alone. It never writes the data file, and every failure becomes the result's status.
StoreLoadResult loadLocked(const LockedStore& locked, Date now);

/// Data that cannot be saved, and the reason.
StoreLoadResult blockedLoad(const PluginStore& store, const QString& reason, UserData data = {});

} // namespace wexla
