/*
 * Saves, removes, exports and imports vault items and their attachments. Plain edits run inside
 * edit and refuse when the stored item no longer fits. Attachment files are kept apart from the
 * data that lists them, so order matters: new files are written before that data is saved, and a
 * removed one is deleted after. Transfers go through runVaultTransfer, which publishes the running
 * state and carries an Error from the background to the completion as an exception_ptr. An import
 * takes two calls: planVaultImport makes the plan, and applyVaultImport carries it out and saves.
 */
#include "QuendrelApp/Model/ScanModel.h"
#include "Support/Base64.h"
#include "Support/Collections.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {
namespace {

// merge copies edits of these fields one by one. A text field of VaultItem that is missing here
// would be stored with a new item, but later changes to it would be dropped without a message.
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
    // Compared as sets, so the same types in another order count as unchanged and the stored order
    // stays.
    const auto typesOf = [](const VaultItem& item) {
        return QSet<QString>(item.types.begin(), item.types.end());
    };
    if (edited.title != original.title)
        stored.title = edited.title;
    if (typesOf(edited) != typesOf(original))
        stored.types = edited.types;
    // If the notes were A when the editor opened, B was stored since and the edited item still
    // says A, B stays. If the edited item says C, C replaces B.
    for (const auto field : optionalTextFields) {
        if (edited.*field != original.*field)
            stored.*field = edited.*field;
    }
}

/// False when the vault is no longer as the editor believes.
bool putItem(std::vector<VaultItem>& vault, const VaultItem& edited, const std::optional<VaultItem>& original)
{
    // Without an original the item is new, and its id must not be stored yet. With one, the item
    // must still be stored under the same id; if it was removed meanwhile, the edit is refused
    // rather than adding it again.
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

/// What work gave: its value, or the `Error` that it threw.
template <class Value>
struct Attempted {
    // Keeps its default when failure is set, so look at failure first. The type has to be default
    // constructible.
    Value value{};
    std::exception_ptr failure;
};

std::exception_ptr failureOf(const std::function<void()>& step)
{
    try {
        step();
        return nullptr;
    } catch (const Error&) {
        return std::current_exception();
    }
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
        // A copy to change, while *data keeps the old list: persistWithNewAttachments hands both
        // to the clean-up if the save fails.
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
    // The file goes only once the save has succeeded. In the other order, a failed save would
    // leave an item that lists an attachment whose file is gone.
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
    // A missing item, a missing key and a key that can't be decoded all end here.
    if (!key)
        throw VaultAttachmentError::decryptFailed();
    // The contents are read in full before the write begins, so a failed read leaves the
    // destination as it was.
    Files::writeAtomically(destination, VaultAttachmentStore::read(itemID, attachmentID, *key));
}

/// Runs the work off the main thread while `vaultTransferRun` says so, and hands `finish` what it
/// returned, or the `Error` that it threw.
template <class Work, class Finish>
void ScanModel::runVaultTransfer(VaultTransferRun run, Work work, Finish finish,
                                 BackgroundWork::AtQuit atQuit)
{
    publish(m_vaultTransferRun, run, Change::vault);
    m_background.run(
        [work = std::move(work)] {
            Attempted<std::invoke_result_t<Work>> outcome;
            outcome.failure = failureOf([&] { outcome.value = work(); });
            return outcome;
        },
        [this, finish = std::move(finish)](auto outcome) {
            // Cleared before finish, so the completion no longer finds this transfer marked as
            // running.
            publish(m_vaultTransferRun, std::nullopt, Change::vault);
            finish(std::move(outcome));
        },
        atQuit);
}

void ScanModel::exportVaultTransfer(const QString& destination, const QString& passphrase,
                                    const QObject* context, TransferCompletion completion)
{
    std::vector<VaultItem> items;
    // A failure here is not reported at once: the work below throws it again, so that it reaches
    // the completion by the same route as a failed export.
    const std::exception_ptr failure = failureOf([&] {
        const auto [data, status] = loadAfresh();
        requireComplete(data);
        // What was just rebuilt from the Keychain has lost the titles and notes that the user means to save.
        // A save that the load found interrupted and set aside has left the data file whole.
        if (status.kind == StoreLoadStatus::Kind::corrupted)
            throw RebuiltStoreSnapshotError();
        items = data.vaultItems;
    });
    runVaultTransfer(
        VaultTransferRun::exporting,
        [=, directory = VaultAttachmentStore::directory()] {
            if (failure)
                std::rethrow_exception(failure);
            VaultTransfer::exportFile(items, VaultTransfer::attachmentKeysOf(items), passphrase, destination,
                                      directory);
            return true;
        },
        [receiver = QPointer(context), completion = std::move(completion)](const Attempted<bool>& exported) {
            // The export runs to its end even if the context is gone by now; only the report is
            // left out.
            if (receiver)
                completion(exported.failure);
        });
}

void ScanModel::planVaultImport(const QString& sourcePath, const QString& passphrase, const QObject* context,
                                PlanCompletion completion)
{
    runVaultTransfer(
        VaultTransferRun::importing, [=] { return VaultTransfer::importFile(sourcePath, passphrase); },
        [this, receiver = QPointer(context), completion = std::move(completion)](
            const Attempted<std::vector<VaultTransfer::TransferItem>>& incoming) {
            if (!receiver)
                return;
            VaultTransfer::ImportPlan plan;
            std::exception_ptr failure = incoming.failure;
            // Validated against the items as they are now, not as they were when the import began.
            // If reading failed, the plan stays empty and the reader's error is passed on.
            if (!failure)
                failure =
                    failureOf([&] { plan = VaultTransfer::validatedPlan(incoming.value, m_vaultItems); });
            completion(plan, failure);
        });
}

void ScanModel::applyVaultImport(const VaultTransfer::ImportPlan& plan,
                                 const VaultTransfer::ConflictResolutions& resolutions,
                                 const QObject* context, TransferCompletion completion)
{
    constexpr auto action = "import this transfer file";
    const auto unconfirmed = [] {
        return std::make_exception_ptr(VaultAttachmentError::ioFailed(
            "Transfer import could not be confirmed. Recovery data was retained."));
    };
    const std::optional<UserData> data = loadForEditing(action);
    runVaultTransfer(
        VaultTransferRun::importing,
        [=, existing = data ? data->vaultItems : std::vector<VaultItem>(),
         directory = VaultAttachmentStore::directory()] {
            // existing is also empty when loading failed, so this has to stop before applyImport
            // takes the vault for an empty one.
            if (!data)
                std::rethrow_exception(unconfirmed());
            return VaultTransfer::applyImport(plan, resolutions, existing, directory);
        },
        [=, this, receiver = QPointer(context),
         completion = std::move(completion)](Attempted<VaultTransfer::AppliedImport> applied) {
            std::exception_ptr failure = applied.failure;
            // The save does not depend on the context; only the report below does.
            if (!failure && !persistWithNewAttachments(*data, std::move(applied.value.items), action))
                failure = unconfirmed();
            if (receiver)
                completion(failure);
        },
        BackgroundWork::AtQuit::deliver);
}

/// Saves the data with `items` as its vault. If that fails, the files just written for them go again.
bool ScanModel::persistWithNewAttachments(UserData data, std::vector<VaultItem> items, const QString& action)
{
    // Puts the new list in and keeps the old one, since discardUncommittedImport gets both.
    const std::vector<VaultItem> existing = std::exchange(data.vaultItems, std::move(items));
    if (persist(data, action))
        return true;
    attempt([&] { m_store.discardUncommittedImport(data.vaultItems, existing); });
    return false;
}

} // namespace wexla
