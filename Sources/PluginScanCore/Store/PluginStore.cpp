#include "PluginScanCore/Store/PluginStore.h"

#include "PluginScanCore/Vault/VaultTransfer.h"
