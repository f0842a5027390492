#pragma once

#include "PluginScanCore/Store/LockedStore.h"

namespace wexla {

/// Writes the data and its secrets as one transaction. When it throws, the old data stands.
void saveLocked(const LockedStore& locked, const UserData& data);

} // namespace wexla
