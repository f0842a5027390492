#include "QuendrelApp/Model/ScanModel.h"
#include "Support/Base64.h"
#include "Support/Collections.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {
namespace {

constexpr auto optionalTextFields = std::to_array({
    &VaultItem::vendor,
    &VaultItem::licenseFilePath,
    &VaultItem::iLokAccount,
    &VaultItem::username,
    &VaultItem::serial,
    &VaultItem::password,
    &VaultItem::notes,
});

template <class Items>
auto* itemWithID(Items& items, const QString& id)
{
    return findFirst(items, [&](const VaultItem& item) { return item.id == id; });
}

/// Writes only what the user changed, so that whatever else was saved while they edited survives.
void merge(VaultItem& stored, const VaultItem& original, const VaultItem& edited)
{
    const auto typesOf = [](const VaultItem& item) {
        return QSet<QString>(item.types.begin(), item.types.end());
    };
    if (edited.title != original.title)
        stored.title = edited.title;
    if (typesOf(edited) != typesOf(original))
        stored.types = edited.types;
    for (const auto field : optionalTextFields) {
        if (edited.*field != original.*field)
            stored.*field = edited.*field;
    }
}

/// False when the vault is no longer as the editor believes.
bool putItem(std::vector<VaultItem>& vault, const VaultItem& edited, const std::optional<VaultItem>& original)
{
    VaultItem* stored = itemWithID(vault, edited.id);
    if (!original && !stored) {
        vault.push_back(edited);
        return true;
    }
    if (!original || !stored || original->id != edited.id)
        return false;
    merge(*stored, *original, edited);
    return true;
}

QString conflictMessage()
{
    return localized("The vault item changed or was removed. Reopen it and try again.");
}

} // namespace

const VaultItem* ScanModel::vaultItem(const QString& id) const
{
    return itemWithID(m_vaultItems, id);
}

bool ScanModel::saveVaultItem(VaultItem item, const std::optional<VaultItem>& original)
{
    if (Text::trimmed(item.title).isEmpty())
        return false;
    return edit("save this vault item", [&](UserData& data) {
        const bool fits = putItem(data.vaultItems, item, original);
        if (!fits)
            setLastError(conflictMessage());
        return fits;
    });
}

bool ScanModel::removeVaultItem(const VaultItem& item)
{
    return edit("remove this vault item", [id = item.id](UserData& data) {
        std::erase_if(data.vaultItems, [&](const VaultItem& stored) { return stored.id == id; });
        return true;
    });
}

void ScanModel::addVaultAttachment(QString itemID, const QString& sourcePath)
{
    constexpr auto action = "add this attachment";
    const QByteArray contents = Files::read(sourcePath);

    if (const std::optional<UserData> data = loadForEditing(action)) {
        std::vector<VaultItem> items = data->vaultItems;
        VaultItem* item = itemWithID(items, itemID);
        if (!item)
            throw Error(conflictMessage());
        VaultAttachmentStore::attach(*item, contents, Paths::lastComponent(sourcePath));
        if (persistWithNewAttachments(*data, std::move(items), action))
            return;
    }
    throw VaultAttachmentError::ioFailed(localized("The attachment could not be saved."));
}

bool ScanModel::removeVaultAttachment(QString itemID, QString attachmentID)
{
    const bool saved = edit("remove this attachment", [&](UserData& data) {
        VaultItem* item = itemWithID(data.vaultItems, itemID);
        if (!item)
            return false;
        std::erase_if(item->attachments,
                      [&](const VaultAttachmentMeta& meta) { return meta.id == attachmentID; });
        item->attachmentKeys.remove(attachmentID);
        return true;
    });
    if (saved)
        VaultAttachmentStore::remove(itemID, attachmentID);
    return saved;
}

void ScanModel::exportVaultAttachment(const QString& itemID, const QString& attachmentID,
                                      const QString& destination) const
{
    const VaultItem* item = vaultItem(itemID);
    const auto keyText = item ? lookUp(item->attachmentKeys, attachmentID) : std::nullopt;
    const auto key = keyText ? Base64::decode(*keyText) : std::nullopt;
    if (!key)
        throw VaultAttachmentError::decryptFailed();
    Files::writeAtomically(destination, VaultAttachmentStore::read(itemID, attachmentID, *key));
}

void ScanModel::exportVaultTransfer(const QString& destination, const QString& passphrase)
{
    const auto [data, status] = loadAfresh();
    requireComplete(data);
    // What was just rebuilt from the Keychain has lost the titles and notes that the user means to save.
    // A save that the load found interrupted and set aside has left the data file whole.
    if (status.kind == StoreLoadStatus::Kind::corrupted)
        throw RebuiltStoreSnapshotError();
    VaultTransfer::exportFile(data.vaultItems, VaultTransfer::attachmentKeysOf(data.vaultItems), passphrase,
                              destination);
}

VaultTransfer::ImportPlan ScanModel::planVaultImport(const QString& sourcePath,
                                                     const QString& passphrase) const
{
    return VaultTransfer::validatedPlan(VaultTransfer::importFile(sourcePath, passphrase), m_vaultItems);
}

void ScanModel::applyVaultImport(const VaultTransfer::ImportPlan& plan,
                                 const VaultTransfer::ConflictResolutions& resolutions)
{
    constexpr auto action = "import this transfer file";
    if (const std::optional<UserData> data = loadForEditing(action)) {
        VaultTransfer::AppliedImport applied =
            VaultTransfer::applyImport(plan, resolutions, data->vaultItems);
        if (persistWithNewAttachments(*data, std::move(applied.items), action))
            return;
    }
    throw VaultAttachmentError::ioFailed(
        "Transfer import could not be confirmed. Recovery data was retained.");
}

/// Saves the data with `items` as its vault. If that fails, the files just written for them go again.
bool ScanModel::persistWithNewAttachments(UserData data, std::vector<VaultItem> items, const QString& action)
{
    const std::vector<VaultItem> existing = std::exchange(data.vaultItems, std::move(items));
    if (persist(data, action))
        return true;
    attempt([&] { m_store.discardUncommittedImport(data.vaultItems, existing); });
    return false;
}

} // namespace wexla
