#pragma once

#include "PluginScanCore/Vault/VaultItem.h"

// Item and attachment ids become folder and file names. So each must be a safe path component, and
// no two may differ only in case, which some file systems ignore. A breach is `TransferError::corrupt`.

namespace wexla::VaultTransfer {

void validateItemIDs(const QStringList& ids);

/// For one vault, in which no id may repeat.
void validateVaultItems(const std::vector<VaultItem>& items);

/// For several views of one vault together, in which an id may repeat exactly. Covers key names too.
void validatePathAliases(const std::vector<VaultItem>& items);

} // namespace wexla::VaultTransfer
