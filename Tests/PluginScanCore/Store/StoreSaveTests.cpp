/*
 * Checks what a save may write, what it must refuse, and how a save that failed halfway is undone.
 * The fixture tests script failures into the fake keychain and then look at the secrets, the files
 * and the journal, which records the digests, backups and accounts needed for a roll back by a
 * later load or save. The keyring tests run against a real one: several processes that edit at
 * once, and a program that changes a secret between a load and a failing save.
 */
#include "Helpers/PrivateKeyring.h"
#include "Helpers/StoreFixture.h"
#include "Platform/Linux/Keyring.h"
#include "Support/Crypto.h"
#include "Support/Json.h"
#include "Support/Paths.h"

#include <sys/wait.h>
#include <unistd.h>

namespace wexla::test {
namespace {

using StoreSave = StoreFixture;
using Operation = FakeKeychain::Operation;

TEST_F(StoreSave, DataIsStaleOnceTheFileHasChanged)
{
    // A load that finds no file is a snapshot too, and goes stale when the file appears.
    const UserData beforeAnyFile = store.load();
    saveSample();
    EXPECT_THROW(store.save(beforeAnyFile), StaleStoreSnapshotError);

    UserData data = store.load();
    // The data file does not hold the serial, yet this save must make older snapshots stale, or a
    // second editor would overwrite the new serial unnoticed.
    data.licenses["acme|verb"].serial = "only the secret differs";
    store.save(data);
    // Saving does not renew the snapshot in the data; a further save needs a fresh load.
    EXPECT_THROW(store.save(data), StaleStoreSnapshotError);
}

TEST_F(StoreSave, UnchangedSecretsAreNotWrittenAgain)
{
    saveSample();
    // Writes and removals fail from here on, so the save below succeeds only if it leaves the
    // keychain alone.
    keychain->failWhen([](Operation operation, const QString&) { return operation != Operation::read; });
    UserData data = store.load();
    data.starred.clear();
    store.save(data);
    EXPECT_EQ(contentOf(store.load()), contentOf(data));
    EXPECT_FALSE(Files::exists(journalPath));
}

TEST_F(StoreSave, ASaveThatWritesNoSecretReadsNoneAfresh)
{
    saveSample();
    const std::function<void(UserData&)> edits[] = {
        [](UserData& data) { data.starred.clear(); },
        [](UserData& data) { data.pinned.append("acme|verb"); },
        [](UserData& data) {
            data.namedLists.push_back({.id = "L", .name = "Mix", .productKeys = {"acme|verb"}});
        },
    };
    for (const auto& edit : edits) {
        // Throws away the reads made so far, so that the next count covers the load alone.
        keychain->takeFreshReads();
        UserData data = store.load();
        EXPECT_EQ(keychain->takeFreshReads(), Text::sorted(keychain->secrets().keys()));
        edit(data);
        store.save(data);
        // Nothing is to be read afresh between the load and the end of the save, as these edits
        // touch no secret.
        EXPECT_EQ(keychain->takeFreshReads(), QStringList());
        EXPECT_EQ(contentOf(store.load()), contentOf(data));
    }
}

TEST_F(StoreSave, SecretsInAnOldDataFileMoveToTheKeychain)
{
    // This file holds the serial in the clear; one load and save must move it to the keychain and
    // out of the file.
    writeFile(store.path(), R"({"licenses": {"k": {"pluginKey": "k", "serial": "SECRET"}}})");
    store.save(store.load());
    EXPECT_FALSE(Files::read(store.path()).contains("SECRET"));
    EXPECT_EQ(keychain->secrets(), (Secrets{{"k", R"({"serial":"SECRET"})"}}));
}

TEST_F(StoreSave, OnlySecretsThatTheUserCouldSeeAreEverPruned)
{
    // The first is no JSON, the second has a number for a password, and the third is a backup that
    // belongs to another store.
    const Secrets unreadable{{"old", "plain serial"},
                             {"duveziridi-vault:old", R"({"password": 1})"},
                             {"duveziridi-transaction:of another store", "{}"}};
    keychain->setSecrets(unreadable);
    keychain->store(R"({"serial":"S"})", "dropped");
    keychain->store(R"({"serial":"S"})", "emptied");

    UserData rebuilt = store.load();
    EXPECT_THAT(log.lines(),
                testing::ElementsAre(HasText("store rebuild skipped 2 unreadable Keychain item(s)")));
    rebuilt.licenses.remove("dropped");
    rebuilt.licenses["emptied"].serial = "";
    store.save(rebuilt);
    // The data was rebuilt from the keychain, so the first save spares a secret whose entry is
    // merely missing. An entry that is present with its serial emptied does lose its secret.
    EXPECT_TRUE(keychain->secrets().contains("dropped"));
    EXPECT_FALSE(keychain->secrets().contains("emptied"));

    // Now a data file exists, and the next load and save do prune "dropped". What could not be
    // read stays for good.
    store.save(store.load());
    EXPECT_EQ(keychain->secrets(), unreadable);
}

TEST_F(StoreSave, AnAttachmentMustOpenWhenItIsNewOrHasANewKey)
{
    const UserData saved = saveSample();
    const QString id = saved.vaultItems[0].attachments[0].id;
    // The cases are a new attachment without a file, a missing key, a wrong key of the right
    // length, and keys one byte too short and one too long.
    const std::function<void(VaultItem&)> changes[] = {
        [](VaultItem& item) { item.attachments.push_back({.id = "no-file"}); },
        [&](VaultItem& item) { item.attachmentKeys.remove(id); },
        [&](VaultItem& item) { item.attachmentKeys[id] = Base64::encode(Crypto::randomBytes(32)); },
        [&](VaultItem& item) { item.attachmentKeys[id] = Base64::encode(Crypto::randomBytes(31)); },
        // The right key with one byte more, which the cipher alone would take.
        [&](VaultItem& item) {
            item.attachmentKeys[id] = Base64::encode(Base64::decode(item.attachmentKeys[id]).value() + 'x');
        },
    };
    for (const auto& change : changes) {
        // Loads again for each case, so that no change carries over into the next.
        UserData data = store.load();
        change(data.vaultItems[0]);
        EXPECT_THAT(thrownDescription([&] { store.save(data); }).value_or(""),
                    HasText("A new vault attachment is missing"));
    }
    EXPECT_EQ(contentOf(store.load()), saved);

    // An attachment that was saved before and keeps its key may lose its file without holding up
    // later saves.
    Files::removeFile(attachmentFiles().first());
    EXPECT_NO_THROW(store.save(store.load()));
}

TEST_F(StoreSave, ARollBackThatCannotFinishKeepsItsJournalAndShowsTheOldSecrets)
{
    UserData data;
    for (const char* key : {"a", "c"})
        data.licenses[key] = {.pluginKey = key, .serial = "old"};
    store.save(data);
    const QByteArray oldFile = Files::read(store.path());

    UserData changed = data;
    // "b" is new, while "a" and "c" replace old secrets, so the roll back has to delete one and
    // restore the others.
    for (const char* key : {"a", "b", "c"})
        changed.licenses[key] = {.pluginKey = key, .serial = "new"};
    // Each operation on "c" fails, and so does putting its old secret back. Its backup has an
    // account of its own and can still be written.
    keychain->failWhen([](Operation, const QString& account) { return account == "c"; });
    EXPECT_THROW(store.save(changed), Error);
    EXPECT_THAT(
        log.lines(),
        testing::ElementsAre("PluginStore: rollback pending; recovery journal retained at " + journalPath));
    // The old secrets must show although the roll back is still pending and "c" still fails.
    EXPECT_EQ(contentOf(store.load()), data);

    const JsonReader journal = Json::parse(Files::read(journalPath));
    EXPECT_EQ(journal["originalDigest"].as<QString>(), Crypto::sha256Hex(oldFile));
    // "b" had no secret before the save, so undoing it means deleting the account and needs no
    // backup.
    EXPECT_EQ(journal["absentAccounts"].as<QStringList>(), QStringList{"b"});
    const QString backup = journal["backups"]["c"].as<QString>();
    // The digest of the store's path ties the backup to this store, so that stores sharing a
    // keychain can tell their backups apart.
    EXPECT_TRUE(
        backup.startsWith("duveziridi-transaction:" + Crypto::sha256Hex(store.path().toUtf8()) + ':'));
    EXPECT_TRUE(backup.endsWith(":2"));
}

/// Leaves the journal of a save that gave "a" its new secret and could not take it back, and deletes
/// the backup of the old one.
void interruptWithoutBackupOfA(const PluginStore& store, FakeKeychain& keychain, const QString& journalPath)
{
    UserData data;
    for (const char* key : {"a", "c"})
        data.licenses[key] = {.pluginKey = key, .serial = "old"};
    store.save(data);
    for (const char* key : {"a", "b", "c"})
        data.licenses[key] = {.pluginKey = key, .serial = "new"};
    // The first write to "a" succeeds and gives it the new secret; the second, which is the roll
    // back, fails. The counter lives in the lambda, which is why it is mutable.
    keychain.failWhen([storesOfA = 0](Operation operation, const QString& account) mutable {
        return account == "c" || (account == "a" && operation == Operation::store && ++storesOfA > 1);
    });
    EXPECT_THROW(store.save(data), Error);
    // The keychain has to work again before the backup can be removed, and for the caller's own
    // checks.
    keychain.unlock();
    keychain.remove(Json::parse(Files::read(journalPath))["backups"]["a"].as<QString>());
}

TEST_F(StoreSave, ARollBackWhoseBackupIsGoneKeepsTheNewerSecretAndSetsItsJournalAside)
{
    interruptWithoutBackupOfA(store, *keychain, journalPath);
    // A fixed time makes the name of the journal set aside predictable.
    const Date now = Date::fromIso8601("2026-12-29T08:00:00Z").value();
    const StoreLoadResult loaded = store.loadResult(now);

    const QString setAside = journalPath + ".corrupt-" + QString::number(qint64(now.unixSeconds()));
    EXPECT_EQ(loaded.status, StoreLoadStatus::journalSetAside(setAside));
    EXPECT_FALSE(loaded.keychainHydrationFailed());
    // The old secret of "a" is gone for good, so the newer one is kept rather than none. "c" was
    // never changed, and "b" is rolled back as usual.
    EXPECT_EQ(loaded.data.licenses["a"].serial, "new");
    EXPECT_EQ(loaded.data.licenses["c"].serial, "old");
    EXPECT_EQ(keychain->secrets(), (Secrets{{"a", R"({"serial":"new"})"}, {"c", R"({"serial":"old"})"}}));
    EXPECT_FALSE(Files::exists(journalPath));
    EXPECT_TRUE(Files::exists(setAside));
    EXPECT_THAT(log.lines(), testing::Contains(HasText("the journal was moved to " + setAside)));

    // Setting the journal aside is reported once; after that the store loads and saves normally.
    EXPECT_EQ(store.loadResult().status, StoreLoadStatus::loaded());
    EXPECT_NO_THROW(store.save(store.load()));
}

TEST_F(StoreSave, ASaveGoesOnPastAJournalWhoseBackupIsGone)
{
    interruptWithoutBackupOfA(store, *keychain, journalPath);
    // No load comes before this save, so the save itself has to deal with the journal it finds.
    UserData data;
    data.licenses["d"] = {.pluginKey = "d", .serial = "added"};
    EXPECT_NO_THROW(store.save(data));
    EXPECT_FALSE(Files::exists(journalPath));
    EXPECT_EQ(store.load().licenses["d"].serial, "added");
    EXPECT_THAT(filesBelow(Paths::parent(store.path())),
                testing::Contains(HasText(journalPath + ".corrupt-")));
}

TEST_F(StoreSave, ANewerVaultSecretThatStaysKeepsTheAttachmentsItNames)
{
    saveSample();
    UserData data = store.load();
    VaultAttachmentStore::attach(data.vaultItems[0], "SECRET-receipt", "receipt.pdf");
    // The keychain must be asked to store this account after the item's own, or the save would
    // fail before the item had its new secret.
    data.licenses["zz|late"] = {.pluginKey = "zz|late", .serial = "added"};
    // The save fails after the item's new secret, and so does the roll back that would take it back.
    keychain->failWhen([item = data.vaultItems[0].keychainAccount(),
                        storesOfItem = 0](Operation operation, const QString& account) mutable {
        return operation == Operation::store
               && (account == "zz|late" || (account == item && ++storesOfItem > 1));
    });
    EXPECT_THROW(store.save(data), Error);
    keychain->unlock();
    // Without this backup the roll back cannot restore the item's old secret, so the newer one
    // stays, and with it the key of the receipt.
    keychain->remove(
        Json::parse(Files::read(journalPath))["backups"][data.vaultItems[0].keychainAccount()].as<QString>());

    const VaultItem loaded = store.load().vaultItems[0];
    const QString receipt = data.vaultItems[0].attachments[1].id;
    EXPECT_EQ(loaded.attachmentKeys.value(receipt), data.vaultItems[0].attachmentKeys[receipt]);
    // Opened with the item in memory, since the data file was never replaced and does not list the
    // receipt.
    EXPECT_EQ(attachmentContent(data.vaultItems[0], 1), "SECRET-receipt");
}

TEST_F(StoreSave, AJournalCannotRemoveAnythingButAttachmentFiles)
{
    saveSample();
    // Lies just outside the attachment folder, where both ".." with "outside" and "item" with
    // "../../outside" would lead once ".bin" is added.
    const QString outside = writeFile(VaultAttachmentStore::directory() + "/../outside.bin");
    // Has the name of an attachment file but is a folder, so it must not be removed either.
    const QString folder = makeFolder(VaultAttachmentStore::directory() + "/item/folder.bin");
    for (const auto& [itemID, attachmentID] :
         {std::pair("..", "outside"), {"item", "../../outside"}, {"item", "folder"}}) {
        const QJsonObject journal{
            {"targetDigest", Crypto::sha256Hex(Files::read(store.path()))},
            {"backups", QJsonObject()},
            {"absentAccounts", QJsonArray()},
            {"staleAccounts", QJsonArray()},
            {"obsoleteAttachments",
             QJsonArray{QJsonObject{{"itemID", itemID}, {"attachmentID", attachmentID}}}},
            {"stagedAttachments", QJsonArray()},
            {"attachmentDirectory", VaultAttachmentStore::directory()},
        };
        writeFile(journalPath, Json::serialize(journal, JsonLayout::compact));
        EXPECT_EQ(store.loadResult().status, StoreLoadStatus::loaded());
        // The journal stays as well, because the removal it asks for was not carried out.
        EXPECT_TRUE(Files::exists(outside) && Files::exists(folder) && Files::exists(journalPath))
            << attachmentID;
    }
}

TEST_F(StoreSave, DiscardingAnImportRemovesOnlyFilesThatNothingRefersTo)
{
    std::vector<VaultItem> imported = saveSample().vaultItems;
    // This item is not in the store; only the second argument of the call vouches for its file.
    std::vector<VaultItem> unsaved{{.id = "unsaved"}};
    VaultAttachmentStore::attach(unsaved[0], "kept", "kept.txt");
    imported.push_back(unsaved[0]);
    const QStringList before = attachmentFiles();
    // Gives every imported item one more file, which neither the store nor the unsaved items know.
    for (VaultItem& item : imported)
        VaultAttachmentStore::attach(item, "incoming", "incoming.txt");

    store.discardUncommittedImport(imported, unsaved);
    // Discarding again finds the incoming files already gone and must neither fail nor take
    // others.
    store.discardUncommittedImport(imported, unsaved);
    EXPECT_EQ(attachmentFiles(), before);
}

/// Ends the process, successfully once each of its edits has been acknowledged.
[[noreturn]] void editConcurrently(const QString& name, int edits)
{
    const PluginStore store;
    // The header has no increment: a stale save goes round again with a fresh load, and only a
    // successful one counts.
    for (int done = 0; done < edits;) {
        UserData data = store.load();
        const QString key = name + QString::number(done);
        data.licenses[key] = {.pluginKey = key, .serial = "SECRET-" + key};
        // Each edit adds one mark to what it has just read, so an update lost between processes
        // leaves the text too short.
        data.licenses["shared"].serial = data.licenses["shared"].serial.value_or("") + '+';
        try {
            store.save(data);
            ++done;
        } catch (const StaleStoreSnapshotError&) {
            continue;
        } catch (const Error& error) {
            // The process then ends with _exit, which skips the exit handlers and buffered output
            // copied from the parent by the fork.
            std::cerr << error.what() << std::endl;
            ::_exit(1);
        }
    }
    ::_exit(0);
}

TEST(StoreOnARealKeyring, ProcessesThatEditAtOnceLoseNothing)
{
    withPrivateKeyring([] {
        constexpr int edits = 5;
        const QStringList editors{"a", "b", "c", "d"};
        std::vector<pid_t> children;
        for (const QString& name : editors) {
            children.push_back(::fork());
            // The child does not return from this call, so it neither forks further children nor
            // runs the checks below.
            if (children.back() == 0)
                editConcurrently(name, edits);
        }
        for (const pid_t child : children) {
            // Starts at -1, so a wait that fails is noticed too. Only a child that ended by itself
            // with code 0 gives 0.
            int status = -1;
            ::waitpid(child, &status, 0);
            EXPECT_EQ(status, 0);
        }

        const PluginStore store;
        UserData data = store.load();
        // Four editors with five edits each make 20 marks. Taking the shared entry out leaves 20
        // licences, and the keyring holds 21 accounts.
        EXPECT_EQ(data.licenses.take("shared").serial, QString(editors.size() * edits, u'+'));
        EXPECT_EQ(data.licenses.size(), editors.size() * edits);
        for (const LicenseEntry& entry : data.licenses)
            EXPECT_EQ(entry.serial, "SECRET-" + entry.pluginKey);
        EXPECT_EQ(store.keychainBackend().listAccounts().size(), data.licenses.size() + 1);
    });
}

TEST(StoreOnARealKeyring, AFailedSaveLeavesEachSecretAsTheKeyringHeldIt)
{
    withPrivateKeyring([] {
        StorePersistence fullDisk;
        // Captures the real function before replacing it. Journals get through but the data file
        // does not, so the save fails after the secret has been changed and has to roll back.
        fullDisk.write = [write = fullDisk.write](const QByteArray& bytes, const QString& path) {
            if (!path.endsWith(".transaction.json"))
                throw Error("No space left on the disk.");
            write(bytes, path);
        };
        const PluginStore store({.persistence = fullDisk});
        UserData data;
        data.licenses["acme|verb"] = {.pluginKey = "acme|verb", .serial = "OLD"};
        // Goes through an ordinary store, since the one above cannot write a data file.
        PluginStore().save(data);

        // Must come before the other program's change, so that the loaded data still holds "OLD".
        UserData loaded = store.load();
        // Another program sets the secret in place, which the keyring does not announce.
        const Keyring otherProgram;
        const Keyring::ItemPaths items =
            otherProgram.search({{"service", store.keychainService()}, {"account", "acme|verb"}});
        ASSERT_EQ(items.size(), 1);
        const QString changedElsewhere = R"({"serial":"CHANGED ELSEWHERE"})";
        otherProgram.update(items.first(), changedElsewhere.toUtf8());

        loaded.licenses["acme|verb"].serial = "MINE";
        EXPECT_THROW(store.save(loaded), Error);
        // The roll back must restore what the keyring held when the save began, not the "OLD" seen
        // by the load. Comparing all secrets also shows that no backup account is left.
        EXPECT_EQ(store.keychainBackend().readAll(), (Secrets{{"acme|verb", changedElsewhere}}));
        EXPECT_EQ(store.load().licenses["acme|verb"].serial, "CHANGED ELSEWHERE");
    });
}

} // namespace
} // namespace wexla::test
