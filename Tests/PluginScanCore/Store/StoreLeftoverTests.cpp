/*
 * Checks which files a clean-up takes away after broken-off writes, and that it keeps each file
 * that the data, the secrets or a journal may still name. The fixture tests plant the leftovers by
 * hand. The keyring test makes real ones: it starts the disabled test as an editor in another
 * process, hands it its folders and number of edits through environment variables, kills it at
 * random moments, and then compares the files with what the store names before and after the
 * clean-up.
 */
#include "Helpers/Crashes.h"
#include "Helpers/Disks.h"
#include "Helpers/FakeTrash.h"
#include "Helpers/PrivateKeyring.h"
#include "Helpers/StoreFixture.h"
#include "Platform/Locations.h"
#include "PluginScanCore/FileOperations/CrashLeftovers.h"
#include "Support/Crypto.h"
#include "Support/Json.h"
#include "Support/Paths.h"
#include "Support/Uuid.h"

#include <QJsonArray>
#include <QJsonObject>

#include <iostream>
#include <random>

namespace wexla::test {
namespace {

using StoreLeftovers = StoreFixture;
using testing::ElementsAre;

// The random key is not kept and no item records the identifier, so nothing can name or open the
// file.
QString writeOrphan(const QString& itemID)
{
    const QString id = newUuid();
    VaultAttachmentStore::write("lost", "lost.txt", Crypto::randomBytes(32), itemID, id);
    return VaultAttachmentStore::filePath(itemID, id);
}

TEST_F(StoreLeftovers, AttachmentFilesThatNothingNamesGoAndTheRestStay)
{
    saveSample();
    const QString kept = attachmentFiles().first();
    const QString folder = Paths::parent(kept);
    // Only the stagedAttachments entry of the journal below names this file.
    const QString staged = VaultAttachmentStore::filePath("staged", "named-by-journal");
    writeFile(staged);
    const QString other = writeFile(folder + "/notes.txt");
    const QString orphan = writeOrphan("item");
    const QString elsewhere = writeOrphan("gone");
    writeFile(folder + '/' + '.' + newUuid() + ".tmp");
    // Shares the leading dot and the ending with the file above but has no UUID between them, so
    // it must stay.
    const QString unlike = writeFile(folder + "/.not-ours.tmp");

    const QJsonObject journal{
        {"targetDigest", "none"},
        {"originalDigest", Crypto::sha256Hex(Files::read(store.path()))},
        {"backups", QJsonObject()},
        {"absentAccounts", QJsonArray()},
        {"staleAccounts", QJsonArray()},
        {"obsoleteAttachments", QJsonArray()},
        {"stagedAttachments",
         QJsonArray{QJsonObject{{"itemID", "staged"}, {"attachmentID", "named-by-journal"}}}},
        {"attachmentDirectory", VaultAttachmentStore::directory()},
    };
    writeFile(journalPath, Json::serialize(journal, JsonLayout::pretty));

    // The three are the two orphans and the hidden file with a UUID for a name.
    EXPECT_EQ(store.removeOrphanAttachments(), 3);
    QStringList left{kept, unlike, other, staged};
    left.sort();
    EXPECT_EQ(attachmentFiles(), left);
    EXPECT_FALSE(Files::exists(orphan) || Files::exists(elsewhere));
    EXPECT_EQ(attachmentContent(store.load().vaultItems[0], 0), "SECRET-invoice");
}

TEST_F(StoreLeftovers, NoAttachmentFileGoesWhileAnythingThatCouldNameItCannotBeRead)
{
    saveSample();
    writeOrphan("item");
    const QStringList before = attachmentFiles();
    // The secrets hold the attachment keys, the data file lists the attachments and the journal
    // lists the staged ones, so each of the three could name a file.
    const std::function<void()> doubts[] = {
        [&] { keychain->failWhen([](auto, const QString&) { return true; }); },
        [&] { writeFile(store.path(), "{"); },
        [&] { writeFile(journalPath, "{"); },
    };
    for (const auto& doubt : doubts) {
        const QByteArray file = Files::read(store.path());
        doubt();
        // Taking an unreadable source for an empty one would make wanted files look like orphans,
        // so the clean-up has to refuse altogether.
        EXPECT_THROW(store.removeOrphanAttachments(), Error);
        EXPECT_EQ(attachmentFiles(), before);
        // Undoes the doubt, so that the next one is tested alone. Only the last doubt writes a
        // journal, hence the attempt at removing it.
        keychain->unlock();
        writeFile(store.path(), file);
        attempt([&] { Files::removeFile(journalPath); });
    }
}

TEST_F(StoreLeftovers, TheNextStartRemovesTheTemporaryFilesOfInterruptedWrites)
{
    saveSample();
    const QString dataFolder = Paths::parent(store.path());
    const QString temporary = writeFile(dataFolder + '/' + '.' + newUuid() + ".tmp", "half");
    // Lies in a folder of its own, away from the data file, so looking beside the data file alone
    // would miss it.
    const QString holder =
        writeFile(Locations::inSupportFolder("Unused/" + newUuid() + "/." + newUuid() + ".tmp"));
    FakeTrash trash;
    CrashLeftovers::remove(store, trash);
    EXPECT_FALSE(Files::exists(temporary));
    EXPECT_FALSE(Files::exists(holder));
    EXPECT_TRUE(Files::exists(store.path()));
}

/// Adds an attachment to the one vault item, or takes its oldest away once it has two.
void editAttachments()
{
    const PluginStore store;
    UserData data = store.load();
    if (data.vaultItems.empty())
        data.vaultItems.push_back({.id = "item", .title = "Verb", .password = "SECRET"});
    VaultItem& item = data.vaultItems[0];
    // Over repeated edits the number of attachments runs 1, 2, 1, 2, so saves that add a file
    // alternate with saves that drop one.
    if (item.attachments.size() < 2) {
        // The kill test expects exactly these bytes, so size and letter must be changed in both
        // places.
        VaultAttachmentStore::attach(item, QByteArray(256 * 1024, 'a'), "invoice.pdf");
    } else {
        // The key goes first, because its identifier is read from the attachment that the next
        // line erases.
        item.attachmentKeys.remove(item.attachments[0].id);
        item.attachments.erase(item.attachments.begin());
    }
    store.save(data);
}

/// The process that the next test kills. It edits as often as `EDITS` says, or for ever.
TEST(StoreOnARealKeyring, DISABLED_EditsAttachmentsUntilItIsKilled)
{
    connectToPrivateKeyring();
    // In the home of the test that started it, not in a scratch of its own.
    qputenv("HOME", qgetenv("EDITED_HOME"));
    qputenv("QUENDREL_VAULT_ATTACHMENTS", qgetenv("EDITED_ATTACHMENTS"));
    // An unset variable also reads as 0 and so means editing without end.
    const int edits = qEnvironmentVariableIntValue("EDITS");
    for (int done = 0; edits == 0 || done < edits; ++done)
        editAttachments();
}

TEST(StoreOnARealKeyring, AKilledSaveLeavesNoOrphanAndNoHiddenFileAfterTheNextStart)
{
    withPrivateKeyring([] {
        // Puts the attachments on another file system than the data file, where a rename from one
        // to the other cannot work.
        const OtherVolume otherVolume;
        if (!otherVolume.isAvailable())
            GTEST_SKIP() << "This machine has no tmpfs beside the disk of the scratch folder.";
        qputenv("QUENDREL_VAULT_ATTACHMENTS", otherVolume.path("VaultAttachments").toUtf8());
        qputenv("EDITED_HOME", qgetenv("HOME"));
        qputenv("EDITED_ATTACHMENTS", qgetenv("QUENDREL_VAULT_ATTACHMENTS"));
        const LogCapture log;
        const QString editor = "StoreOnARealKeyring.DISABLED_EditsAttachmentsUntilItIsKilled";
        qputenv("EDITS", "1");
        // Runs one edit without a kill. Its length, start-up included, is the span from which the
        // moments of the kills are drawn.
        const auto round = durationOf([&] { killTestAfter(std::nullopt, editor); });
        // The round that times an edit has to have made one, or the kills would fall on nothing.
        ASSERT_THAT(PluginStore().load().vaultItems, testing::SizeIs(1));
        qputenv("EDITS", "0");
        std::mt19937 random(19);
        std::uniform_int_distribution<std::int64_t> moment(0, round.count());

        constexpr int runs = 40;
        int run = 0;
        int leftBehind = 0;
        int leftAfterStart = 0;
        // The counter is raised before the test for the end, so it finishes one beyond the rounds
        // done: 41 after 40. The report subtracts that one.
        while (++run <= runs && !testing::Test::HasFailure()) {
            SCOPED_TRACE("run " + std::to_string(run));
            killTestAfter(std::chrono::microseconds(moment(random)), editor);
            const PluginStore store;
            const QStringList folders{Paths::parent(store.path()), VaultAttachmentStore::directory()};
            // Loads afresh on each call, so the paths follow what recovery and clean-up have
            // changed in the meantime.
            const auto named = [&] {
                QStringList paths;
                for (const VaultItem& item : store.load().vaultItems) {
                    for (const QString& id : item.attachmentKeys.keys())
                        paths.append(VaultAttachmentStore::filePath(item.id, id));
                }
                paths.sort();
                return paths;
            };
            const auto hasLeftovers = [&] {
                return !workFilesBelow(folders[0]).isEmpty() || !workFilesBelow(folders[1]).isEmpty()
                       || attachmentFiles() != named();
            };
            // Only counted and printed, since a kill may well fall at a moment that leaves nothing
            // behind.
            leftBehind += hasLeftovers() ? 1 : 0;

            FakeTrash trash;
            CrashLeftovers::remove(store, trash);
            leftAfterStart += hasLeftovers() ? 1 : 0;
            const StoreLoadResult loaded = store.loadResult();
            EXPECT_EQ(loaded.status, StoreLoadStatus::loaded());
            EXPECT_THAT(workFilesBelow(folders[0]) + workFilesBelow(folders[1]), testing::IsEmpty());
            EXPECT_EQ(attachmentFiles(), named());
            // A file that survives under the right name must also open and be whole.
            for (const VaultItem& item : loaded.data.vaultItems) {
                for (std::size_t index = 0; index < item.attachments.size(); ++index)
                    EXPECT_EQ(attachmentContent(item, index), QByteArray(256 * 1024, 'a'));
            }
        }
        std::cout << "Store: " << run - 1 << " processes killed; an orphan or a hidden file was left by "
                  << leftBehind << " before the next start and by " << leftAfterStart << " after it"
                  << std::endl;
    });
}

} // namespace
} // namespace wexla::test
