#pragma once

#include "PluginScanCore/Store/NamedList.h"
#include "PluginScanCore/Updates/UpdateInfo.h"
#include "QuendrelApp/Model/Inventory.h"

#include <QMap>

namespace wexla {

/// A version for each product key.
using VersionMarks = QMap<QString, QString>;

/// The inventory together with what the user and the update checks say about it.
struct Library {
    Inventory inventory;

    QSet<QString> starred;
    QSet<QString> pinned;
    QSet<QString> hiddenVendors;
    QSet<QString> hiddenProducts;
    std::vector<NamedList> namedLists;

    UpdateResults updates;
    VersionMarks snoozedUpdates;
    VersionMarks manualUpToDate;
    bool hidePaidUpgrades = false;

    std::optional<NamedList> namedList(const QString& id) const;

    bool isHidden(const PluginRow& row) const;
    /// A snooze lapses when another version is offered.
    bool isSnoozed(const PluginRow& row) const;
    /// A mark lapses when another version is installed.
    bool isManuallyUpToDate(const PluginRow& row) const;
    /// An update is available and is not a paid one that is left out.
    bool isOfferedUpdate(const PluginRow& row) const;
    /// An update is offered and is neither snoozed nor marked, whether or not the plug-in is hidden.
    bool hasPendingUpdate(const PluginRow& row) const;
    /// The same, for a caller that has the row's result at hand.
    bool isPending(const UpdateInfo& update, const PluginRow& row) const;
};

} // namespace wexla
