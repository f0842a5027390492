#pragma once

#include "PluginScanCore/Inventory/Plugin.h"
#include "PluginScanCore/Updates/UpdateCandidate.h"

#include <stop_token>
#include <vector>

namespace wexla {

/// Versions from the names of installer files. An installer counts only if it is newer than what is
/// installed: an old download would otherwise outrank the catalog and hide a real update.
class LocalInstallerSource {
public:
    /// Without folders: the user's Downloads folder and "/Users/Shared".
    explicit LocalInstallerSource(const std::optional<QStringList>& directories = std::nullopt);

    std::vector<UpdateCandidate> candidates(const std::vector<Plugin>& plugins, std::stop_token stop) const;

private:
    QStringList m_directories;
};

} // namespace wexla
