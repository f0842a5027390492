/*
 * Puts the vault through edits, attachments, and export and import by a password-protected file,
 * mostly with something going wrong. Each test starts with one saved item and checks three places
 * that have to agree: the model, the stored data and the attachment files on disk. Failures come
 * from a fake keychain that can be locked or told to refuse certain operations, or from damage
 * done to the data file. Transfers finish through a callback, so helpers wait for them and turn a
 * reported failure into an exception that a test can expect.
 */
#include "Helpers/Model/ModelHarness.h"
#include "PluginScanCore/Store/StoreErrors.h"
#include "Support/Files.h"
#include "Support/Json.h"

#include <QDirIterator>

using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

namespace wexla::test {
namespace {

constexpr auto conflict = "The vault item changed or was removed. Reopen it and try again.";

class VaultTest : public ModelTest {
protected:
    // Saving without an original means that the item is new. For an ID that already exists this is
    // refused as a conflict.
    VaultTest() { model().saveVaultItem({.id = "ONE", .title = "Verb", .serial = "SN-1"}, std::nullopt); }

    // Refers to the item as the model has it now. A test that needs the earlier state takes a copy
    // before it changes anything.
    const VaultItem& item() { return model().vaultItems().at(0); }

    static int attachmentFileCount()
    {
        // Looks into subfolders too, and gives 0 if the folder doesn't exist yet.
        int count = 0;
        QDirIterator files(VaultAttachmentStore::directory(), QDir::Files, QDirIterator::Subdirectories);
        for (; files.hasNext(); files.next())
            ++count;
        return count;
    }

    /// Runs a transfer to its end, and throws what it failed with.
    static void await(const std::function<void(ScanModel::TransferCompletion)>& start)
    {
        // Two levels are needed: an empty optional means that the transfer hasn't ended, and a
        // null pointer inside it that it ended without a failure.
        std::optional<std::exception_ptr> failure;
        start([&](std::exception_ptr outcome) { failure = outcome; });
        if (!waitUntil([&] { return failure.has_value(); }))
            throw std::runtime_error("The transfer never ended.");
        if (*failure)
            std::rethrow_exception(*failure);
    }

    void exportTransfer()
    {
        await(
            [&](const auto& done) { model().exportVaultTransfer(backup, "correct horse", &model(), done); });
    }

    VaultTransfer::ImportPlan importPlan()
    {
        VaultTransfer::ImportPlan plan;
        await([&](const auto& done) {
            // The callback can run after the lambda that started the planning has returned, so it
            // takes its own copy of done. The plan can be a reference, because importPlan stays in
            // await until then.
            model().planVaultImport(
                backup, "correct horse", &model(),
                [&plan, done](const VaultTransfer::ImportPlan& planned, std::exception_ptr failure) {
                    plan = planned;
                    done(failure);
                });
        });
        return plan;
    }

    void applyImport(const VaultTransfer::ImportPlan& plan)
    {
        await([&](const auto& done) { model().applyVaultImport(plan, {}, &model(), done); });
    }

    const QString receipt = writeFile(scratchPath("receipt.pdf"), "Paid");
    const QString backup = scratchPath("backup.wexlavault");
};

} // namespace

TEST_F(VaultTest, AnEditorSavesOnlyWhatTheUserChanged)
{
    const VaultItem original = item();
    VaultItem elsewhere = original;
    elsewhere.notes = "From elsewhere";
    // The item changes while an editor still holds the original. The notes and the attachment are
    // both newer than what the editor knows.
    model().saveVaultItem(elsewhere, original);
    model().addVaultAttachment("ONE", receipt);

    VaultItem edited = original;
    edited.serial = "SN-2";
    // Only the serial differs between the edited item and the original, so only the serial is
    // written. Saving the edited item whole would lose the notes and the attachment.
    EXPECT_TRUE(model().saveVaultItem(edited, original));

    EXPECT_EQ(item().serial, "SN-2");
    EXPECT_EQ(item().notes, "From elsewhere");
    EXPECT_THAT(item().attachments, SizeIs(1));
    EXPECT_EQ(model().vaultItems(), store().load().vaultItems);
}

TEST_F(VaultTest, AnItemThatNoLongerFitsIsRefused)
{
    const VaultItem original = item();
    // A title of nothing but white space is turned down without an error message, unlike the
    // conflicts that follow.
    EXPECT_FALSE(model().saveVaultItem({.id = "TWO", .title = " \n"}, std::nullopt));
    EXPECT_EQ(model().lastError(), std::nullopt);
    EXPECT_FALSE(model().saveVaultItem(original, std::nullopt));
    EXPECT_EQ(model().lastError(), conflict);

    EXPECT_TRUE(model().removeVaultItem(item()));
    // The item has been removed, and an editor that is still open must not bring it back.
    EXPECT_FALSE(model().saveVaultItem(original, original));
    EXPECT_EQ(thrownDescription([&] { model().addVaultAttachment("ONE", receipt); }), conflict);

    EXPECT_THAT(store().load().vaultItems, IsEmpty());
    // The refused attachment must not leave its file behind either.
    EXPECT_EQ(attachmentFileCount(), 0);
}

TEST_F(VaultTest, AnAttachmentComesBackAfterARestartAndGoesWithItsFile)
{
    model().addVaultAttachment("ONE", receipt);
    // From here on the attachment is read from what was stored, not from what the model had in
    // memory.
    restart();
    const QString id = item().attachments.at(0).id;

    model().exportVaultAttachment("ONE", id, scratchPath("copy.pdf"));
    EXPECT_EQ(Files::read(scratchPath("copy.pdf")), "Paid");

    // The removal can't be saved, so the file has to stay: the stored item still refers to it.
    keychain->failEvery(FakeKeychain::Operation::store);
    EXPECT_FALSE(model().removeVaultAttachment("ONE", id));
    EXPECT_EQ(attachmentFileCount(), 1);
    keychain->unlock();
    EXPECT_TRUE(model().removeVaultAttachment(item().id, item().attachments.at(0).id));
    EXPECT_EQ(attachmentFileCount(), 0);
    EXPECT_EQ(thrownKind<VaultAttachmentError>([&] { model().exportVaultAttachment("ONE", id, receipt); }),
              VaultAttachmentError::Kind::decryptFailed);
}

TEST_F(VaultTest, AnAttachmentThatCannotBeSavedThrowsAndLeavesNoFile)
{
    keychain->failEvery(FakeKeychain::Operation::store);

    EXPECT_THROW(model().addVaultAttachment("ONE", receipt), VaultAttachmentError);

    // The failure is both thrown to the caller and kept as the model's last error.
    EXPECT_THAT(model().lastError(), Optional(HasText("Couldn't add this attachment.\n")));
    EXPECT_THAT(item().attachments, IsEmpty());
    EXPECT_EQ(attachmentFileCount(), 0);
}

TEST_F(VaultTest, ATransferBringsTheVaultBackOrLeavesNothingBehind)
{
    model().addVaultAttachment("ONE", receipt);
    exportTransfer();
    // The item is still in the vault, so importing it would conflict. It is removed before the
    // plan that is really applied.
    EXPECT_THAT(importPlan().conflicts, SizeIs(1));
    model().removeVaultItem(item());
    const VaultTransfer::ImportPlan plan = importPlan();

    keychain->failEvery(FakeKeychain::Operation::store);
    EXPECT_THAT(thrownDescription([&] { applyImport(plan); }),
                Optional(HasText("Transfer import could not be confirmed.")));
    // The attachment goes with the import that failed, and the same plan can be applied again once
    // the keychain works.
    EXPECT_EQ(attachmentFileCount(), 0);

    keychain->unlock();
    applyImport(plan);
    EXPECT_EQ(item().serial, "SN-1");
    EXPECT_EQ(attachmentFileCount(), 1);
    EXPECT_EQ(model().vaultItems(), store().load().vaultItems);
}

TEST_F(VaultTest, ATransferRunsOffTheMainThreadAndAnImportLandsEvenAtQuit)
{
    model().addVaultAttachment("ONE", receipt);
    exportTransfer();
    model().removeVaultItem(item());
    const VaultTransfer::ImportPlan plan = importPlan();
    settle();

    bool isApplied = false;
    model().applyVaultImport(plan, {}, &model(), [&](std::exception_ptr) { isApplied = true; });
    // The call has returned with the import still running, as the callback hasn't been called.
    EXPECT_EQ(model().vaultTransferRun(), ScanModel::VaultTransferRun::importing);
    EXPECT_FALSE(isApplied);
    // Quitting has to wait for the import. Both the item and its attachment must be on disk
    // afterwards.
    quit();

    ASSERT_THAT(store().load().vaultItems, SizeIs(1));
    EXPECT_EQ(attachmentFileCount(), 1);
    EXPECT_EQ(model().vaultItems().at(0).serial, "SN-1");
    EXPECT_EQ(model().vaultTransferRun(), std::nullopt);
}

TEST_F(VaultTest, AnExportWithoutAllTheDataSparesTheGoodBackup)
{
    writeFile(backup, "good");

    keychain->lock();
    EXPECT_THROW(exportTransfer(), KeychainHydrationError);
    keychain->unlock();
    // A folder in place of the data file makes it unreadable, so the export has only part of the
    // data and must stop before it touches the backup.
    Files::removeFile(store().path());
    makeFolder(store().path());
    EXPECT_THROW(exportTransfer(), IncompleteStoreSnapshotError);

    EXPECT_EQ(Files::read(backup), "good");
}

TEST_F(VaultTest, AnExportThatFindsTheDataFileDamagedSparesTheGoodBackup)
{
    writeFile(backup, "good");
    // A lone bracket isn't valid JSON, so the file counts as damaged. The rebuilt vault may be
    // incomplete, and an export of it must not replace a good backup.
    writeFile(store().path(), "{");

    EXPECT_THAT(thrownDescription([&] { exportTransfer(); }),
                Optional(HasText("The plugin data file was damaged, and the vault's titles and notes were "
                                 "rebuilt from the Keychain.")));

    EXPECT_TRUE(model().isStoreLoadWarningPresented());
    EXPECT_EQ(Files::read(backup), "good");
}

TEST_F(VaultTest, AnExportThatFindsAnInterruptedSaveGoesAheadAndTellsOfItOnce)
{
    // A save gives the item its new serial and fails, and so does the roll back that would take it back.
    UserData data = store().load();
    data.vaultItems[0].serial = "SN-2";
    data.licenses["zz|late"] = {.pluginKey = "zz|late", .serial = "added"};
    const QString account = data.vaultItems[0].keychainAccount();
    // The count lives in the lambda and goes up only for the item's account. Its first store, of
    // SN-2, passes; the added licence then fails; the item's second store, which would put SN-1
    // back, makes 2 > 1 and fails too.
    keychain->failWhen([&, storesOfItem = 0](FakeKeychain::Operation operation, const QString& of) mutable {
        return operation == FakeKeychain::Operation::store
               && (of == "zz|late" || (of == account && ++storesOfItem > 1));
    });
    EXPECT_THROW(store().save(data), Error);
    keychain->unlock();
    const QString journal = store().path() + ".transaction.json";
    // Takes away the copy of the old serial that the journal points to, so the roll back can't be
    // completed later either.
    keychain->remove(Json::parse(Files::read(journal))["backups"][account].as<QString>());

    exportTransfer();

    const auto exported = VaultTransfer::importFile(backup, "correct horse");
    ASSERT_THAT(exported, SizeIs(1));
    EXPECT_EQ(exported[0].title, "Verb");
    // The new serial is the only one left in the keychain, so that is what the export holds.
    EXPECT_EQ(exported[0].serial, "SN-2");
    EXPECT_EQ(model().lastError(), std::nullopt);
    EXPECT_EQ(model().storeLoadStatus().kind, StoreLoadStatus::Kind::journalSetAside);
    EXPECT_TRUE(model().isStoreLoadWarningPresented());

    // Puts the warning away. The second export finds nothing new to tell, so it must not come
    // back.
    model().setStoreLoadWarningPresented(false);
    exportTransfer();
    EXPECT_FALSE(model().isStoreLoadWarningPresented());
}

} // namespace wexla::test
