#pragma once

#include "Platform/AuthorisedMove.h"
#include "Platform/HttpsClient.h"
#include "Platform/KeychainBackend.h"
#include "Platform/Trash.h"
#include "PluginScanCore/Scanners/PluginScanner.h"
#include "PluginScanCore/Updates/VersionCatalog.h"

#include <functional>
#include <memory>

namespace wexla {

/// What the model needs of the system. None may be null.
struct ModelServices {
    std::shared_ptr<KeychainBackend> keychain;
    std::shared_ptr<const HttpsClient> https;
    std::shared_ptr<Trash> trash;
    std::shared_ptr<AuthorisedMove> authorisedMove;

    /// Called on worker threads, also by several at once.
    std::function<ScanResult()> scanPlugins = PluginScanner::scanAll;
    QString catalogSHA256 = CatalogAuthenticity::expectedSHA256;
};

} // namespace wexla
