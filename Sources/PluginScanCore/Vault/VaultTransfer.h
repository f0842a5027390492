#pragma once

#include "PluginScanCore/Vault/TransferError.h"
#include "PluginScanCore/Vault/TransferItem.h"
#include "PluginScanCore/Vault/VaultAttachmentStore.h"
#include "PluginScanCore/Vault/VaultIdentifiers.h"

#include <QHash>

/// Moves a vault to another machine, secrets and attachments included, in one file that is sealed
/// with a passphrase. Deriving the key from it is slow on purpose.
namespace wexla::VaultTransfer {

inline constexpr int formatVersion = 1;
inline constexpr int pbkdfIterations = 210'000;
inline constexpr int maxImportIterations = 10'000'000;

using AttachmentKeysByItem = QHash<QString, AttachmentKeys>;

/// Each item's own keys, by item id.
AttachmentKeysByItem attachmentKeysOf(const std::vector<VaultItem>& items);

/// Writes the whole vault or nothing. Throws `TransferError`, `VaultAttachmentError` or the write's error.
void exportFile(const std::vector<VaultItem>& items, const AttachmentKeysByItem& attachmentKeysByItem,
                const QString& passphrase, const QString& path,
                const QString& attachmentDirectory = VaultAttachmentStore::directory());

/// Only reads. Every failure is a `TransferError`.
std::vector<TransferItem> importFile(const QString& path, const QString& passphrase);

enum class ConflictResolution { keepExisting, useIncoming, keepBoth };

/// By the id of the incoming item; a conflict without one keeps the existing item.
using ConflictResolutions = QHash<QString, ConflictResolution>;

/// An incoming item and the item of the vault that has the same id.
struct ImportConflict {
    TransferItem incoming;
    VaultItem existing;
};

struct ImportPlan {
    std::vector<TransferItem> newItems;
    std::vector<ImportConflict> conflicts;
    /// When present, the plan cannot be applied.
    std::optional<TransferError> validationError;
};

struct AppliedImport {
    /// The whole new vault, each item with its keys.
    std::vector<VaultItem> items;
    /// Of the items that came in.
    AttachmentKeysByItem attachmentKeysByItem;
};

ImportPlan plan(const std::vector<TransferItem>& incoming, const std::vector<VaultItem>& existing);
/// Throws the plan's `validationError` instead of returning it.
ImportPlan validatedPlan(const std::vector<TransferItem>& incoming, const std::vector<VaultItem>& existing);

/// Writes the incoming attachments under new ids and keys, all or none; no existing file is touched.
/// Saving the result is up to the caller. Throws `TransferError` or `VaultAttachmentError`.
AppliedImport applyImport(const ImportPlan& plan, const ConflictResolutions& resolutions,
                          const std::vector<VaultItem>& existing,
                          const QString& attachmentDirectory = VaultAttachmentStore::directory());

} // namespace wexla::VaultTransfer
