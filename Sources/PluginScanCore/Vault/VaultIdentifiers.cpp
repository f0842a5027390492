#include "PluginScanCore/Vault/VaultIdentifiers.h"

#include "PluginScanCore/Store/SafeFilePath.h"
#include "PluginScanCore/Vault/TransferError.h"
#include "Support/Collections.h"

#include <QHash>
#include <QSet>

namespace wexla::VaultTransfer {

void validateItemIDs(const QStringList& ids)
{
    const auto distinct = mapped<QSet<QString>>(ids, [](const QString& id) { return id.toLower(); });
    if (distinct.size() != ids.size() || !std::ranges::all_of(ids, SafeFilePath::isSafePathComponent))
        throw TransferError::corrupt("invalid or duplicate item id");
}

void validateVaultItems(const std::vector<VaultItem>& items)
{
    validateItemIDs(mapped<QStringList>(items, &VaultItem::id));
    for (const VaultItem& item : items)
        validateItemIDs(mapped<QStringList>(item.attachments, &VaultAttachmentMeta::id));
    validatePathAliases(items);
}

void validatePathAliases(const std::vector<VaultItem>& items)
{
    QHash<QString, QStringList> namesByItem;
    for (const VaultItem& item : items)
        namesByItem[item.id] +=
            mapped<QStringList>(item.attachments, &VaultAttachmentMeta::id) + item.attachmentKeys.keys();

    validateItemIDs(namesByItem.keys());
    for (QStringList& names : namesByItem) {
        names.removeDuplicates();
        validateItemIDs(names);
    }
}

} // namespace wexla::VaultTransfer
