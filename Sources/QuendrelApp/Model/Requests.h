#pragma once

#include "PluginScanCore/Inventory/Plugin.h"
#include "PluginScanCore/Store/NamedList.h"

#include <QUuid>

#include <vector>

// What the library window's sheets are opened with. Each request has an identity of its own.

namespace wexla {

struct UninstallRequest {
    QUuid id = QUuid::createUuid();
    std::vector<Plugin> plugins;
};

/// Follows a CSV export of the inventory.
struct CSVImportGuide {
    QUuid id = QUuid::createUuid();
    QString fileName;
};

enum class ListBatchAction { keepOnlyList, uninstallList, uninstallNonList };

struct ListBatchRequest {
    QUuid id = QUuid::createUuid();
    ListBatchAction action = ListBatchAction::keepOnlyList;
    NamedList list;
    std::vector<Plugin> candidates;
};

namespace ListBatchApply {

/// The plug-ins that the action would remove, in the order of `installed`. Bundles move whole, so
/// the actions that keep the list spare every plug-in that shares a bundle with a listed product.
std::vector<Plugin> candidates(ListBatchAction action, const NamedList& list,
                               const std::vector<Plugin>& installed);

} // namespace ListBatchApply
} // namespace wexla
