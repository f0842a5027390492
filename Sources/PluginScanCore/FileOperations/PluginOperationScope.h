#pragma once

#include "PluginScanCore/Inventory/PluginFormat.h"

#include <QStringList>

namespace wexla {

/// Where an uninstall may take bundles from and return them to, and where it may find them again.
struct PluginOperationScope {
    /// Each serves the format whose standard folder has the same name: "Components", "VST3"…
    QStringList pluginDirectories;
    /// Usually `Trash::folders()`.
    QStringList trashDirectories;

    /// The system's and the user's folder of every format; for AAX there is only the system's.
    static QStringList standardDirectories();

    /// Whether the path names an entry of one of the format's folders.
    bool allowsPlugin(const QString& path, PluginFormat format) const;
    /// Whether the path names an entry of one of the Trash folders.
    bool allowsTrashItem(const QString& path) const;

    bool operator==(const PluginOperationScope&) const = default;
};

} // namespace wexla
