/*
 * Sorts incoming vault items into new ones and conflicts by id, then turns that plan and the
 * user's resolutions into a merged item list with attachment files on disk. Planning writes
 * nothing. `applyImport` checks the plan against the list it is handed before it writes the first
 * file, removes the files written so far if a later step throws, and returns the merged list for
 * the caller to store.
 */
#include "PluginScanCore/Vault/VaultTransfer.h"
#include "Support/Collections.h"
#include "Support/Uuid.h"

#include <QScopeGuard>
#include <QSet>

namespace wexla::VaultTransfer {
namespace {

void validateBothSides(const QStringList& incomingIDs, const std::vector<VaultItem>& existing)
{
    validateVaultItems(existing);
    validateItemIDs(incomingIDs);

    // An id found on both sides is a conflict to resolve, so the last check runs on distinct ids:
    // three existing and two incoming with one shared give four.
    QStringList together = mapped<QStringList>(existing, &VaultItem::id) + incomingIDs;
    together.removeDuplicates();
    validateItemIDs(together);
}

/// The vault may have changed while the user was choosing.
void requirePlanFits(const ImportPlan& plan, const std::vector<VaultItem>& existing)
{
    // A plan that failed in `plan` still carries its error, which is thrown here before anything
    // is written.
    if (plan.validationError)
        throw *plan.validationError;

    const auto conflicting = mapped<std::vector<TransferItem>>(plan.conflicts, &ImportConflict::incoming);
    validateBothSides(mapped<QStringList>(concatenated(plan.newItems, conflicting), &TransferItem::id),
                      existing);

    const auto existingIDs = mapped<QSet<QString>>(existing, &VaultItem::id);
    const auto isNew = [&](const TransferItem& item) { return !existingIDs.contains(item.id); };
    const auto isConflict = [&](const ImportConflict& conflict) {
        return conflict.incoming.id == conflict.existing.id && !isNew(conflict.incoming);
    };
    // Rejects a plan that has gone out of date: an item planned as new whose id now exists, or a
    // conflict whose existing item is gone.
    if (!std::ranges::all_of(plan.newItems, isNew) || !std::ranges::all_of(plan.conflicts, isConflict))
        throw TransferError::corrupt("inconsistent import plan");
}

/// Appends the item before it writes the files, so that `imported` names every file written so far.
void materialize(const TransferItem& incoming, const QString& id, const QString& directory,
                 std::vector<VaultItem>& imported)
{
    VaultItem& item = imported.emplace_back(incoming.toVaultItem());
    // Set before attaching, because `removeAttachmentFiles` later looks the files up by this id.
    item.id = id;
    for (const TransferAttachment& carried : incoming.attachments)
        VaultAttachmentStore::attach(item, carried.content, carried.filename, directory).addedAt =
            carried.addedAt;
}

void removeAttachmentFiles(const std::vector<VaultItem>& items, const QString& directory)
{
    for (const VaultItem& item : items) {
        for (const VaultAttachmentMeta& attachment : item.attachments)
            VaultAttachmentStore::remove(item.id, attachment.id, directory);
    }
}

} // namespace

ImportPlan plan(const std::vector<TransferItem>& incoming, const std::vector<VaultItem>& existing)
{
    try {
        return validatedPlan(incoming, existing);
    } catch (const TransferError& error) {
        // The items are still returned so they can be listed, all as new and without conflicts;
        // `applyImport` refuses such a plan.
        return {.newItems = incoming, .validationError = error};
    }
}

ImportPlan validatedPlan(const std::vector<TransferItem>& incoming, const std::vector<VaultItem>& existing)
{
    validateBothSides(mapped<QStringList>(incoming, &TransferItem::id), existing);

    ImportPlan plan;
    for (const TransferItem& item : incoming) {
        if (const auto same = std::ranges::find(existing, item.id, &VaultItem::id); same != existing.end())
            plan.conflicts.push_back({item, *same});
        else
            plan.newItems.push_back(item);
    }
    return plan;
}

AppliedImport applyImport(const ImportPlan& plan, const ConflictResolutions& resolutions,
                          const std::vector<VaultItem>& existing, const QString& attachmentDirectory)
{
    requirePlanFits(plan, existing);

    std::vector<VaultItem> imported;
    // Runs on any exit before `dismiss`. `imported` is declared first, so it still exists when the
    // guard reads it.
    QScopeGuard cleanUp([&] { removeAttachmentFiles(imported, attachmentDirectory); });
    for (const TransferItem& item : plan.newItems)
        materialize(item, item.id, attachmentDirectory, imported);
    for (const ImportConflict& conflict : plan.conflicts) {
        // A conflict without a resolution keeps the existing item.
        switch (resolutions.value(conflict.incoming.id, ConflictResolution::keepExisting)) {
        case ConflictResolution::keepExisting:
            break;
        case ConflictResolution::useIncoming:
            materialize(conflict.incoming, conflict.incoming.id, attachmentDirectory, imported);
            break;
        case ConflictResolution::keepBoth:
            // The fresh id matches no existing item, so the existing one stays in the merged list
            // as well.
            materialize(conflict.incoming, newUuid(), attachmentDirectory, imported);
            break;
        }
    }
    cleanUp.dismiss();

    const AttachmentKeysByItem keys = attachmentKeysOf(imported);
    // Drops the existing items that were replaced, relying on `keys` having an entry for them.
    // With A and B existing, C new and A taken from the import, the result is B, C, A.
    const auto kept = filtered(existing, [&](const VaultItem& item) { return !keys.contains(item.id); });
    return {concatenated(kept, imported), keys};
}

} // namespace wexla::VaultTransfer
