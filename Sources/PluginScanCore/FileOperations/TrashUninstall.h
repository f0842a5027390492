#pragma once

#include "Platform/AuthorisedMove.h"
#include "Platform/Trash.h"
#include "PluginScanCore/FileOperations/PluginOperationScope.h"
#include "PluginScanCore/FileOperations/TrashUninstallError.h"
#include "PluginScanCore/Inventory/Plugin.h"
#include "PluginScanCore/Store/TrashRecord.h"

#include <memory>
#include <vector>

namespace wexla {

/// What an authorised move of several bundles achieved. It can fail halfway, so both may be filled.
struct TrashBatch {
    /// One for each bundle that did move; plug-ins that share a bundle share its record.
    std::vector<TrashRecord> records;
    /// Why the others did not.
    std::optional<TrashUninstallError> failure;
};

/// Uninstalls by moving to the Trash, and takes that back. Cheap to copy to a worker thread.
/// Every failure is a `TrashUninstallError`.
class TrashUninstall {
public:
    TrashUninstall(PluginOperationScope scope, std::shared_ptr<Trash> trash,
                   std::shared_ptr<AuthorisedMove> authorisedMove);

    /// One plug-in stands for its product in every format; a larger selection is taken as it is.
    static std::vector<Plugin> uninstallCandidates(const std::vector<Plugin>& selection,
                                                   const std::vector<Plugin>& installed);

    TrashRecord moveToTrash(const Plugin& plugin, Date now) const;
    /// Trashes a restored bundle again, under a new record.
    TrashRecord reTrash(const TrashRecord& record, Date now) const;

    // For what the two above refused with `permissionDenied`. They wait for the user's authorisation,
    // and report a failure in their result instead of throwing it.
    TrashBatch moveToTrashViaFinder(const std::vector<Plugin>& plugins, Date now) const;
    TrashBatch reTrashViaFinder(const std::vector<TrashRecord>& records, Date now) const;

    /// Asks for authorisation, and waits for it, if the bundle cannot be put back without.
    void restore(const TrashRecord& record) const;

private:
    void requireInScope(const TrashRecord& record) const;
    void requireInstalled(const TrashRecord& record) const;
    void restoreViaFinder(const TrashRecord& record) const;

    PluginOperationScope m_scope;
    std::shared_ptr<Trash> m_trash;
    std::shared_ptr<AuthorisedMove> m_authorisedMove;
};

} // namespace wexla
