#pragma once

#include "PluginScanCore/Updates/CatalogSource.h"
#include "PluginScanCore/Updates/LocalInstallerSource.h"
#include "PluginScanCore/Updates/RemoteVersionSource.h"
#include "PluginScanCore/Updates/UpdateInfo.h"

#include <variant>

namespace wexla {

using UpdateSource = std::variant<LocalInstallerSource, RemoteVersionSource, CatalogSource>;

/// One pass over the sources, which never claims more than one of them said:
///
///     UpdateChecker({RemoteVersionSource{.fetch = https}, CatalogSource{.networkFetch = https}})
///         .check(plugins, stop);
class UpdateChecker {
public:
    explicit UpdateChecker(std::vector<UpdateSource> sources) : m_sources(std::move(sources)) {}

    /// One entry for every plug-in. Blocks while the sources load, and never throws. After a stop
    /// request it returns at once, with results that are incomplete and must not be shown.
    UpdateResults check(const std::vector<Plugin>& plugins, std::stop_token stop = {}) const;

private:
    std::vector<UpdateSource> m_sources;
};

} // namespace wexla
