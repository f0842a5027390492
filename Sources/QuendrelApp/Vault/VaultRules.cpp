#include "QuendrelApp/Vault/VaultRules.h"

#include "Support/Collections.h"
#include "Support/Paths.h"
#include "Support/Text.h"

namespace wexla {

std::vector<VaultItem> matchingVaultItems(const std::vector<VaultItem>& items, const QString& search)
{
    const QString query = Text::trimmed(search);
    const auto holdsQuery = [&](const std::optional<QString>& text) {
        return text && Text::containsIgnoringCase(*text, query);
    };
    std::vector<VaultItem> matches = filtered(items, [&](const VaultItem& item) {
        return query.isEmpty() || holdsQuery(item.title) || holdsQuery(item.vendor) || holdsQuery(item.notes);
    });
    std::ranges::stable_sort(matches, std::greater(), &VaultItem::createdAt);
    return matches;
}

QStringList orderedKinds(QSet<QString> kinds)
{
    QStringList offered;
    for (const QString choice : VaultKind::choices) {
        if (kinds.remove(choice))
            offered << choice;
    }
    return offered + Text::sorted(kinds.values());
}

QString kindsText(const VaultItem& item)
{
    return item.types.join(" · ");
}

QString proposedFileName(const VaultAttachmentMeta& attachment)
{
    const QString name = Paths::lastComponent(attachment.filename);
    return Paths::isFileName(name) ? name : "attachment";
}

qsizetype importedCount(const VaultTransfer::ImportPlan& plan,
                        const VaultTransfer::ConflictResolutions& resolutions)
{
    const auto declined = std::ranges::count(resolutions, VaultTransfer::ConflictResolution::keepExisting);
    return std::ssize(plan.newItems) + resolutions.size() - declined;
}

} // namespace wexla
