#pragma once

#include "PluginCore/SessionCompare.h"
#include "PluginScanCore/FileOperations/DownloadsItem.h"
#include "PluginScanCore/FileOperations/Quarantine.h"
#include "PluginScanCore/FileOperations/TrashUninstall.h"
#include "PluginScanCore/ILok/ILokImporter.h"
#include "PluginScanCore/Store/PluginStore.h"
#include "PluginScanCore/Updates/CatalogHealth.h"
#include "PluginScanCore/Updates/ProductVerification.h"
#include "PluginScanCore/Vault/VaultTransfer.h"
#include "QuendrelApp/Model/BackgroundWork.h"
#include "QuendrelApp/Model/LibraryList.h"
#include "QuendrelApp/Model/ModelChange.h"
#include "QuendrelApp/Model/ModelServices.h"
#include "QuendrelApp/Model/UndoCoordinator.h"
#include "QuendrelApp/Model/UnreadableRecords.h"
#include "QuendrelApp/Model/Usage/UsageAnalysis.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

namespace wexla {

/// The one object behind every window: the inventory, the user's data and all that changes them.
/// Use it on the main thread only.
///
/// - The getters are right at once; `changed` follows from the event loop. What a getter refers to
///   can be replaced whenever the event loop runs, so a dialog takes copies.
/// - An edit changes a fresh load of the data file and is published only once it is saved. It returns
///   false when there was nothing to change, or when it failed: then `lastError` has the message, or
///   the data-file warning is up.
/// - An argument may be a part of the published state: what an operation could outlive, it copies.
/// - A `name` is the localized name of the undo step.
class ScanModel : public QObject {
    Q_OBJECT

public:
    /// Loads the user's data; scans nothing.
    explicit ScanModel(ModelServices services, QObject* parent = nullptr);
    /// Stops the background work and waits for it.
    ~ScanModel() override;

    const ModelServices& services() const { return m_services; }
    /// The inventory with the user's marks and the update results, for rules that need no model.
    const Library& library() const { return m_library; }
    /// Those of `library`, found again after any change to `libraryListInputs`.
    const MarkedRows& markedRows() const;

    /// Calls back after any of the changes, once for all that one event made, while `context` lives:
    /// `model.observe(Change::stars | Change::pins, this, [this] { update(); })`.
    void observe(Changes changes, const QObject* context, std::function<void()> callback) const;

    /// No background work is running and every change has been announced.
    bool isIdle() const { return m_background.isIdle() && !m_pendingChanges; }

    /// For a screen's own slow work, which leaving the screen must not wait for.
    BackgroundWork& backgroundWork() { return m_background; }
    UsageAnalysis& usageAnalysis() { return m_usageAnalysis; }

    // Reports

    /// The complete, localized message of the last operation that failed, until it is dismissed.
    const std::optional<QString>& lastError() const { return m_lastError; }
    void setLastError(const std::optional<QString>& message);

    const StoreLoadStatus& storeLoadStatus() const { return m_storeLoadStatus; }
    bool isStoreLoadWarningPresented() const { return m_isStoreLoadWarningPresented; }
    void setStoreLoadWarningPresented(bool presented);
    /// Empty unless the data file is damaged.
    QString storeLoadWarningText() const;

    // Undo

    /// The main window hands over its manager when it is shown or activated. It is held weakly, and
    /// can neither undo nor redo while `isMovingPlugins`.
    void setUndoManager(UndoManager* manager);
    UndoManager* undoManager() const { return m_undoManager; }
    QString undoMenuTitle() const;
    QString redoMenuTitle() const;

    // The inventory

    /// Returns at once, and does nothing while a scan runs. While a move to or from Unused runs, the
    /// scan waits for it to end, and one that ends meanwhile runs again then: until then the Unused folder
    /// is locked and its records are about to change.
    void scan();
    bool isScanning() const { return m_isScanning; }
    bool hasCompletedScan() const { return m_hasCompletedScan; }
    QUuid inventoryRevision() const { return m_inventoryRevision; }

    const std::vector<Plugin>& plugins() const { return inventory().plugins(); }
    /// The same plug-ins in the same order, each with its id, product key and vendor name at hand.
    const PluginRows& rows() const { return inventory().rows(); }
    /// Null for an unknown id.
    PluginRowPtr row(const QString& id) const { return inventory().row(id); }
    std::optional<Plugin> plugin(const std::optional<QString>& id) const;
    /// The first plug-in of each product.
    const QHash<QString, PluginRowPtr>& productKeyIndex() const { return inventory().productKeyIndex(); }
    const QSet<QString>& duplicateKeys() const { return inventory().duplicateKeys(); }
    const QSet<QString>& immersiveIDs() const { return inventory().immersiveIDs(); }
    const QSet<QString>& candidateKeys() const { return inventory().candidateKeys(); }

    /// Names for keys, also of what is no longer installed.
    QString canonicalVendorName(const QString& vendorKey) const;
    QString productName(const QString& productKey) const;
    /// The same for a hidden product, found with the rows of the user's marks. The Hidden screen asks
    /// it of every hidden product, and finding each one's row by its key reads a table of the whole
    /// library.
    QString hiddenProductName(const QString& productKey) const;

    SessionCompare::Index sessionInventoryIndex() const;

    // The library list

    /// Nothing else changes the list. Call it again after any of `libraryListInputs`.
    void refresh(const Filter& filter, const QString& search, SortKey sortKey, bool ascending);
    const PluginRows& displayedRows() const { return m_list.displayedRows; }
    const std::vector<VendorGroup>& vendorGroups() const { return m_list.vendorGroups; }
    /// As `displayedRows`, with what is hidden. `pluginsOf` gives what the exporters take.
    const PluginRows& exportRows() const { return m_list.exportRows; }

    // Counts of visible plug-ins, worked out on each read. They follow `libraryListInputs`.

    qsizetype visiblePluginCount() const { return visibleCount(Filter::all); }
    qsizetype count(PluginFormat format) const { return visibleCount(Filter::ofFormat(format)); }
    qsizetype intelOnlyCount() const { return visibleCount(Filter::intelOnly); }
    qsizetype iLokCount() const { return visibleCount(Filter::iLok); }
    qsizetype duplicateCount() const { return visibleCount(Filter::duplicates); }
    qsizetype demosTrialsCount() const { return visibleCount(Filter::demosTrials); }
    qsizetype installedLongAgoCount() const { return visibleCount(Filter::installedLongAgo); }
    qsizetype immersiveCount() const { return visibleCount(Filter::immersive); }
    qsizetype effectiveUpdateCount() const { return visibleCount(Filter::updateAvailable); }
    /// Counts products, installed or not, apart from those that are wholly hidden.
    qsizetype starredCount() const { return markedRows().starredCount(); }

    // Stars, pins and hiding. The sets hold product keys, and `hiddenVendors` those of `vendorKeyOf`.

    const QSet<QString>& starred() const { return m_library.starred; }
    const QSet<QString>& pinned() const { return m_library.pinned; }
    const QSet<QString>& hiddenVendors() const { return m_library.hiddenVendors; }
    const QSet<QString>& hiddenProducts() const { return m_library.hiddenProducts; }
    bool isHidden(const Plugin& plugin) const { return m_library.isHidden(keyedRow(plugin)); }
    bool isHidden(const PluginRow& row) const { return m_library.isHidden(row); }

    bool setStarred(const std::vector<Plugin>& plugins, bool starred);
    bool setPinned(const Plugin& plugin, bool pinned);
    bool hideVendorKey(const QString& key, const QString& name);
    bool unhideVendorKey(const QString& key, const QString& name);
    bool hideProducts(const std::vector<Plugin>& plugins);
    bool unhideProductKeys(const QSet<QString>& keys, const QString& name);

    // Named lists

    struct InstalledCount {
        qsizetype installed = 0;
        qsizetype total = 0;

        bool operator==(const InstalledCount&) const = default;
    };

    const std::vector<NamedList>& namedLists() const { return m_library.namedLists; }
    std::optional<NamedList> namedList(const QString& id) const { return m_library.namedList(id); }
    InstalledCount namedListInstalledCount(const QString& listID) const;

    /// Returns the new list's id. Names are trimmed, and a blank one is refused.
    std::optional<QString> createNamedList(const QString& name, const std::vector<Plugin>& initialMembers);
    bool renameNamedList(QString id, const QString& newName);
    /// Only a confirmed removal can be undone.
    bool removeNamedList(QString id, bool confirmed);
    bool addPluginsToList(const std::vector<Plugin>& plugins, const QString& listID);
    bool removeProductKeysFromList(QStringList keys, QString listID);

    // Updates

    /// Returns at once. Results come twice: from the web and the catalog, which ends
    /// `isCheckingUpdates`, and a moment later with the local installers weighed in.
    void checkUpdates();
    bool isCheckingUpdates() const { return m_isCheckingUpdates; }
    bool hasEverCheckedUpdates() const;

    const UpdateResults& updates() const { return m_library.updates; }
    const CatalogHealth& catalogHealth() const { return m_catalogHealth; }
    const ProductVerificationSummary& productVerification() const { return m_productVerification; }
    /// The model does this itself when the inventory, the results or the online setting change.
    void recomputeProductVerification();

    /// `effectiveUpdateCount` in digits; nothing for none.
    const std::optional<QString>& dockBadge() const { return m_dockBadge; }
    /// How many updates are pending; else "Up to date", but only once a check has really verified
    /// something; else "Not checked yet".
    QString updateStatusText() const;

    bool hidePaidUpgrades() const { return m_library.hidePaidUpgrades; }
    void setHidePaidUpgrades(bool hide);

    /// By product key: the offered version that was snoozed, and the installed one that was marked.
    const VersionMarks& snoozedUpdates() const { return m_library.snoozedUpdates; }
    const VersionMarks& manualUpToDate() const { return m_library.manualUpToDate; }
    bool isSnoozed(const Plugin& plugin) const { return isSnoozed(keyedRow(plugin)); }
    bool isSnoozed(const PluginRow& row) const { return m_library.isSnoozed(row); }
    bool isManuallyUpToDate(const Plugin& plugin) const { return isManuallyUpToDate(keyedRow(plugin)); }
    bool isManuallyUpToDate(const PluginRow& row) const { return m_library.isManuallyUpToDate(row); }
    /// An update is available and is not snoozed, marked or a paid one that is left out.
    bool hasPendingUpdate(const PluginRow& row) const { return m_library.hasPendingUpdate(row); }

    bool snoozeUpdate(const Plugin& plugin);
    /// No version clears the snooze or the mark.
    bool setSnoozed(const QString& productKey, const std::optional<QString>& version, const QString& name);
    bool setManualUpToDate(const QString& productKey, const std::optional<QString>& version,
                           const QString& name);

    // The Unused folder and the Trash. A bundle moves once, and takes all its plug-ins with it. One move
    // runs at a time, and none starts while `isMovingPlugins`.

    /// A batch moving into the Unused folder or out of it, by a move, its Undo or its Redo.
    struct UnusedMove {
        enum class Direction { in, out };

        Direction direction = Direction::in;
        /// How many of the bundles have been tried so far, of how many.
        qsizetype tried = 0;
        qsizetype total = 0;

        bool operator==(const UnusedMove&) const = default;
    };
    using MoveCompletion = std::function<void(const QSet<QString>& ids)>;

    const std::vector<QuarantineRecord>& unused() const { return m_unused; }
    /// While the Unused folder's records cannot be read, what to say in their place: `unused` is then
    /// empty, though bundles may lie in the folder.
    std::optional<UnreadableRecords> unreadableUnused() const;
    /// Returns at once. The bundles move on the background thread while `unusedMove` tells how far they
    /// have got, and all is published when they have; then `moved` runs, if `context` still lives, with
    /// the ids of the plug-ins that left the inventory. Moves nothing, and reports no ids, while
    /// `isMovingPlugins`.
    void performMoveToUnused(const std::vector<Plugin>& plugins, const QString& name,
                             const QObject* context = nullptr, MoveCompletion moved = {});
    /// Nothing while no move to or from Unused runs.
    const std::optional<UnusedMove>& unusedMove() const { return m_unusedMove; }
    /// The plug-in comes back with the scan that this starts. Refused while `isMovingPlugins`.
    bool restore(const QuarantineRecord& record);

    const std::vector<TrashRecord>& trashedUninstalls() const { return m_trashedUninstalls; }
    /// Returns the ids of the plug-ins that could be moved at once. If others need authorisation,
    /// `isUninstalling` is true on return, and the whole batch is published when that has ended.
    /// Does nothing while `isMovingPlugins`.
    QSet<QString> performUninstallToTrash(const std::vector<Plugin>& plugins, const QString& name);
    bool isUninstalling() const { return m_runningTrashOperations > 0; }
    bool isMovingPlugins() const { return isUninstalling() || m_unusedMove; }

    // Downloads; nothing here can be undone.

    /// As the user chose them: a folder may begin with "~".
    const QStringList& downloadsFolders() const { return m_downloadsFolders; }
    const std::vector<DownloadsItem>& downloadsItems() const { return m_downloadsItems; }
    const std::vector<DownloadsItem>& quarantinedDownloads() const { return m_quarantinedDownloads; }
    /// The same for the quarantine's records, in place of `quarantinedDownloads`.
    std::optional<UnreadableRecords> unreadableQuarantine() const;

    void scanDownloads();
    void addDownloadsFolder(const QString& path);
    /// The last folder stays.
    void removeDownloadsFolder(const QString& path);
    void moveDownloadToQuarantine(const DownloadsItem& item);
    void restoreDownload(const DownloadsItem& item);

    // Licence notes and iLok rows, by product key; nothing here can be undone.

    using Licenses = QMap<QString, LicenseEntry>;
    using ILokLicenses = QMap<QString, std::vector<ILokLicenseRecord>>;
    using ImportCompletion = std::function<void(const std::optional<ILokImportSummary>&)>;

    const Licenses& licenses() const { return m_licenses; }
    std::optional<LicenseEntry> licenseEntry(const Plugin& plugin) const;
    /// Only a serial or iLok account that `licenseEntry` showed can be cleared by leaving it out.
    bool saveLicense(LicenseEntry entry, const Plugin& plugin);
    bool removeLicense(const Plugin& plugin);

    const ILokLicenses& iLokLicenses() const { return m_iLokLicenses; }
    /// Without the products that are installed and hidden.
    ILokLicenses visibleILokLicenses() const;
    std::vector<ILokLicenseRecord> iLokRecords(const Plugin& plugin) const;
    /// Returns at once. The completion runs later if `context` still lives, with nothing for a failure.
    void importILokCSV(const QString& path, const QObject* context, ImportCompletion completion);

    // The vault; nothing here can be undone.

    const std::vector<VaultItem>& vaultItems() const { return m_vaultItems; }
    /// Null if there is none with that id.
    const VaultItem* vaultItem(const QString& id) const;
    /// `original` is the item as the editor received it, or nothing for a new one. Only the fields
    /// that differ from it are written. A blank title saves nothing and reports nothing.
    bool saveVaultItem(VaultItem item, const std::optional<VaultItem>& original);
    bool removeVaultItem(const VaultItem& item);
    bool removeVaultAttachment(QString itemID, QString attachmentID);

    // These throw an `Error` for the caller to show. A failed save is also reported as for any edit.
    void addVaultAttachment(QString itemID, const QString& sourcePath);
    void exportVaultAttachment(const QString& itemID, const QString& attachmentID,
                               const QString& destination) const;

    // A transfer file is written and read off the main thread, as an attachment may be large. These
    // return at once; the completion runs later, if `context` still lives, with nothing or with the
    // `Error` for the caller to show.

    enum class VaultTransferRun { exporting, importing };
    using TransferCompletion = std::function<void(std::exception_ptr failure)>;
    /// An empty plan when there is a failure.
    using PlanCompletion =
        std::function<void(const VaultTransfer::ImportPlan& plan, std::exception_ptr failure)>;

    /// Nothing while no transfer runs.
    std::optional<VaultTransferRun> vaultTransferRun() const { return m_vaultTransferRun; }
    /// Refuses, and writes nothing, unless the data file and all the secrets can be read.
    void exportVaultTransfer(const QString& destination, const QString& passphrase, const QObject* context,
                             TransferCompletion completion);
    void planVaultImport(const QString& sourcePath, const QString& passphrase, const QObject* context,
                         PlanCompletion completion);
    /// The import is saved, or its files removed, even if the user quits meanwhile.
    void applyVaultImport(const VaultTransfer::ImportPlan& plan,
                          const VaultTransfer::ConflictResolutions& resolutions, const QObject* context,
                          TransferCompletion completion);

Q_SIGNALS:
    /// Queued and coalesced: never emitted from inside an operation.
    void changed(wexla::Changes changes);

private:
    struct MarkSet;
    struct MarkMap;
    struct ScanOutcome;
    struct UpdatePass;
    struct PassOutcome;
    struct TrashOutcome;
    struct UnusedOutcome;
    /// Changes the data and says whether it did.
    using DataChange = std::function<bool(UserData&)>;

    // ScanModel.cpp
    void announce(Changes changes);
    template <class Value>
    void publish(Value& field, std::type_identity_t<Value> value, Change change)
    {
        if (field == value)
            return;
        field = std::move(value);
        announce(change);
    }
    RegisteredStep registerUndo(const QString& name, UndoManager::Step inverse);

    // ScanModelStore.cpp
    bool edit(const QString& action, const DataChange& change);
    StoreLoadResult loadAfresh();
    std::optional<UserData> loadForEditing(const QString& action);
    bool persist(const UserData& data, const QString& action);
    bool reportingFailedSave(const QString& action, const std::function<void()>& step);
    void requireComplete(const UserData& data) const;
    void adopt(const StoreLoadResult& loaded);
    void publishUserData(const UserData& data);

    // ScanModelInventory.cpp
    const Inventory& inventory() const { return m_library.inventory; }
    qsizetype visibleCount(const Filter& filter) const;
    void rescanAfterRestore();
    void startScan();
    void endScan(const ScanOutcome& outcome);
    void publishScan(const ScanOutcome& outcome);
    QSet<QString> vacatedPaths() const;
    void setInventory(Inventory inventory);
    void removeFromInventory(const QSet<QString>& paths);

    // ScanModelMarks.cpp
    bool mark(const MarkSet& set, const QSet<QString>& keys, bool marked, const QString& name);
    bool markVersion(const MarkMap& map, QString productKey, std::optional<QString> version,
                     const QString& name);

    // ScanModelLists.cpp
    bool addNamedList(const NamedList& list, const QString& action, const QString& name);
    bool addMembers(const QStringList& keys, QString listID, const QString& action);

    // ScanModelUpdates.cpp
    void startUpdates();
    void startScheduledCheckTimer();
    void autoCheckUpdatesIfDue();
    void refreshUpdatesAfterScan();
    void autoCheckUpdates();
    void applyCacheOnlyUpdates();
    void retireUpdateChecks();
    void runManualPasses(const std::vector<Plugin>& plugins, bool cacheOnly);
    void runPass(const UpdatePass& pass, std::vector<Plugin> plugins,
                 std::function<void(PassOutcome)> completion);
    void publishUpdates(PassOutcome outcome);
    void updateDockBadge();

    // ScanModelUnused.cpp
    using UnusedMoveFinish =
        std::function<void(const std::vector<QuarantineRecord>& moved, const QSet<QString>& ids)>;
    void moveAllToUnused(const std::vector<QuarantineRecord>& records, UnusedMoveFinish finish);
    void restoreForUndo(const std::vector<QuarantineRecord>& records, const QString& name);
    void reMoveForRedo(const std::vector<QuarantineRecord>& records, const QString& name);
    void runUnusedMove(UnusedMove::Direction direction, const std::vector<QuarantineRecord>& records,
                       std::function<void(const UnusedOutcome&)> finish);
    void showUnusedMoveProgress(qsizetype tried);
    void reportUnusedFailures(const QString& format, const QStringList& failures);
    void reloadUnused();

    /// Runs the file work of a move on the background thread. Until its completion has run, no other
    /// move starts and the undo manager waits; the completion runs even at quit, as bundles have moved.
    template <class Outcome>
    void runMove(std::function<Outcome()> work, std::function<void(Outcome)> completion)
    {
        m_background.run(
            std::move(work),
            [this, completion = std::move(completion)](Outcome outcome) {
                completion(std::move(outcome));
                suspendUndoWhileMoving();
            },
            BackgroundWork::AtQuit::deliver);
        suspendUndoWhileMoving();
    }
    void suspendUndoWhileMoving();

    // ScanModelTrash.cpp
    template <class Item, class Move, class AuthorisedPass>
    QSet<QString> moveAllToTrash(const std::vector<Item>& items, Move move, AuthorisedPass authorisedPass,
                                 std::function<void(const TrashOutcome&)> finish);
    void runTrashOperation(std::function<TrashOutcome()> work, std::function<void(TrashOutcome)> completion);
    void finishUninstall(const TrashOutcome& outcome, const QString& name);
    void finishReTrash(const TrashOutcome& outcome, std::vector<TrashRecord>& trashed,
                       const RegisteredStep& undoStep);
    void recordTrashMove(const TrashOutcome& outcome);
    void restoreFromTrashForUndo(const std::vector<TrashRecord>& records, const QString& name);
    void finishRestoreFromTrash(const TrashOutcome& outcome);
    void reTrashForRedo(const std::vector<TrashRecord>& records, const QString& name);
    std::optional<QString> saveTrashRecords(const QString& action,
                                            const std::function<void(std::vector<TrashRecord>&)>& change);
    void reportTrashOutcome(const TrashOutcome& outcome, const QString& failureFormat,
                            const std::optional<QString>& saveFailure);

    // ScanModelVault.cpp
    bool persistWithNewAttachments(UserData data, std::vector<VaultItem> items, const QString& action);
    template <class Work, class Finish>
    void runVaultTransfer(VaultTransferRun run, Work work, Finish finish,
                          BackgroundWork::AtQuit atQuit = BackgroundWork::AtQuit::discard);

    // ScanModelDownloads.cpp
    void loadDownloads();
    void findInstallers(std::function<std::vector<Plugin>()> installed);
    void setDownloadsFolders(const QStringList& folders);
    void publishMovedDownload(std::vector<DownloadsItem> found);
    void reloadQuarantinedDownloads();

    const ModelServices m_services;
    const PluginStore m_store;
    const Quarantine m_quarantine;
    const TrashUninstall m_trashUninstall;

    Library m_library;
    /// None until it is asked for after a change.
    mutable std::optional<MarkedRows> m_markedRows;
    /// The offered updates, with what they were found from. The user's marks do not change them, so they
    /// are found again only when the results or the setting differ from these, or for a new inventory.
    struct OfferedMemo {
        UpdateResults updates;
        bool hidePaidUpgrades = false;
        OfferedUpdates offered;
    };
    mutable std::optional<OfferedMemo> m_offeredUpdates;
    LibraryList m_list;
    QUuid m_inventoryRevision = QUuid::createUuid();
    bool m_hasCompletedScan = false;
    bool m_isScanning = false;
    bool m_isScanSuperseded = false;
    /// A scan was asked for, or ended, while a move to or from Unused ran, and runs once it has ended.
    bool m_isScanWaiting = false;
    /// The next scan finds what an Undo or a Redo put back.
    bool m_isScanForUndo = false;

    ProductVerificationSummary m_productVerification;
    CatalogHealth m_catalogHealth;
    std::optional<QString> m_dockBadge;
    bool m_isCheckingUpdates = false;
    QUuid m_manualUpdateRequestID = QUuid::createUuid();
    qint64 m_updatesGeneration = 0;
    /// What the last check found for the bundles that have left the inventory since, so that one
    /// that comes back unchanged shows it again.
    DepartedUpdates m_departedUpdates;

    Licenses m_licenses;
    ILokLicenses m_iLokLicenses;
    std::vector<VaultItem> m_vaultItems;

    std::vector<QuarantineRecord> m_unused;
    std::optional<QString> m_unreadableUnusedManifest;
    std::vector<TrashRecord> m_trashedUninstalls;
    int m_runningTrashOperations = 0;
    std::optional<UnusedMove> m_unusedMove;
    std::optional<VaultTransferRun> m_vaultTransferRun;

    QStringList m_downloadsFolders;
    std::vector<DownloadsItem> m_downloadsItems;
    std::vector<DownloadsItem> m_quarantinedDownloads;
    std::optional<QString> m_unreadableQuarantineManifest;
    /// The one downloads scan whose result is still wanted.
    std::optional<QUuid> m_downloadsScanID;

    std::optional<QString> m_lastError;
    StoreLoadStatus m_storeLoadStatus;
    bool m_isStoreLoadWarningPresented = false;

    UndoCoordinator m_undo;
    QPointer<UndoManager> m_undoManager;
    Changes m_pendingChanges;
    BackgroundWork m_background;
    UsageAnalysis m_usageAnalysis{m_background};
};

} // namespace wexla
