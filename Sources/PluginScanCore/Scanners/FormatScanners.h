#pragma once

#include "PluginScanCore/Inventory/Plugin.h"

#include <vector>

// One scanner per format. Each gives a record per bundle or component in the order found, whatever
// could be read of it, and leaves `isDemo` and `installedAt` to `PluginScanner`.

namespace wexla {

namespace AAXScanner {
QStringList directories();
std::vector<Plugin> scan();
} // namespace AAXScanner

namespace AUScanner {
std::vector<Plugin> scan();
} // namespace AUScanner

namespace VST3Scanner {
QStringList directories();
std::vector<Plugin> scan();
} // namespace VST3Scanner

/// For the formats whose bundles say all they have to say in their Info.plist.
struct GenericBundleScanner {
    PluginFormat format;
    QStringList directories;
    QString extension;

    static GenericBundleScanner vst2();
    static GenericBundleScanner clap();

    std::vector<Plugin> scan() const;
};

} // namespace wexla
