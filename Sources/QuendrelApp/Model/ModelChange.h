#pragma once

#include <QFlags>

namespace wexla {

/// What `ScanModel` announces, each with the getters that it covers.
enum class Change {
    /// `plugins`, `rows`, `inventoryRevision` and all that is derived from them.
    inventory = 1 << 0,
    /// `isScanning`, `hasCompletedScan`.
    scanning = 1 << 1,
    /// `displayedRows`, `vendorGroups`, `exportRows`; only when a `refresh` made them different.
    libraryList = 1 << 2,
    stars = 1 << 3,
    pins = 1 << 4,
    /// `hiddenVendors`, `hiddenProducts`.
    hidden = 1 << 5,
    namedLists = 1 << 6,
    /// `updates`, `snoozedUpdates`, `manualUpToDate`, `hidePaidUpgrades`.
    updates = 1 << 7,
    /// `isCheckingUpdates`, `hasEverCheckedUpdates`.
    updateCheck = 1 << 8,
    productVerification = 1 << 9,
    catalogHealth = 1 << 10,
    /// `dockBadge`, and so `effectiveUpdateCount`.
    dockBadge = 1 << 11,
    /// `licenses`, `iLokLicenses`.
    licenses = 1 << 12,
    vault = 1 << 13,
    unused = 1 << 14,
    /// `isUninstalling`, `trashedUninstalls`.
    trash = 1 << 15,
    /// `downloadsFolders`, `downloadsItems`, `quarantinedDownloads`.
    downloads = 1 << 16,
    lastError = 1 << 17,
    /// `isStoreLoadWarningPresented`, `storeLoadStatus`.
    storeLoadWarning = 1 << 18,
    /// `undoManager`, what it can do, and the two menu titles.
    undo = 1 << 19,
    /// The user's own Undo or Redo took its steps. It comes with the changes that they made, and again with
    /// the move to Unused that they started, as it ends, and with the scan that finds the plug-ins that
    /// they put back.
    undone = 1 << 20,
    /// `unusedMove`, and so `isMovingPlugins`.
    unusedMove = 1 << 21,
};

Q_DECLARE_FLAGS(Changes, Change)
Q_DECLARE_OPERATORS_FOR_FLAGS(Changes)

/// All that the library list and the sidebar's counts are made from.
inline constexpr Changes libraryListInputs =
    Change::inventory | Change::stars | Change::pins | Change::hidden | Change::namedLists | Change::updates;

} // namespace wexla
