/*
 * Checks what a load returns, and whether that data may be saved again, when the store is absent,
 * whole, damaged, locked, linked elsewhere or held up by a journal. The tests bring about each
 * state by changing files and secrets behind the store's back. The status then tells whether
 * writes are blocked, while data with missing secrets is refused by the save itself.
 */
#include "Helpers/StoreFixture.h"
#include "Platform/Locations.h"

namespace wexla::test {
namespace {

using StoreLoad = StoreFixture;

// Well-formed, but its digests match no data file, so it cannot tell whether its save took effect.
// It lists the sample's own account as absent and stale: obeying it would delete a good secret.
constexpr char unmatchedJournal[] = R"({"targetDigest": "1", "originalDigest": "2", "backups": {},
    "absentAccounts": ["acme|verb"], "staleAccounts": ["acme|verb"], "obsoleteAttachments": [],
    "stagedAttachments": [], "attachmentDirectory": "/"})";

void expectBlocked(const PluginStore& store, const char* reason)
{
    // Even the data that this very load returned may not be saved while the store is blocked.
    const auto [data, status] = store.loadResult();
    EXPECT_TRUE(status.blocksWrites());
    EXPECT_EQ(status.recoveryPath, store.path());
    EXPECT_THAT(status.reason, HasText(reason));
    EXPECT_THROW(store.save(data), IncompleteStoreSnapshotError);
}

TEST_F(StoreLoad, TheDataFileAndTheServiceFollowTheEnvironment)
{
    EXPECT_EQ(store.path(), Locations::inHome("Library/Application Support/Quendrel/store.json"));
    EXPECT_EQ(store.keychainService(), "com.dolvenash.duveziridi.licenses");

    qputenv("QUENDREL_STORE", "");
    qputenv("QUENDREL_KEYCHAIN_SERVICE", "other");
    EXPECT_EQ(PluginStore().keychainService(), "other");
    // A path given in the options wins over the environment.
    EXPECT_EQ(PluginStore({.path = "/given"}).path(), "/given");
    expectBlocked(PluginStore(), "Store transaction lock failed: ");
}

TEST_F(StoreLoad, WhatWasSavedComesBackWithItsSecrets)
{
    // Loading an absent store must not create its file.
    EXPECT_EQ(store.loadResult().status, StoreLoadStatus::absent());
    EXPECT_FALSE(Files::exists(store.path()));

    const UserData saved = saveSample();
    const auto [data, status] = store.loadResult();
    EXPECT_EQ(status, StoreLoadStatus::loaded());
    EXPECT_EQ(contentOf(data), saved);
    EXPECT_THAT(keychain->listAccounts(),
                testing::UnorderedElementsAre("acme|verb", "duveziridi-vault:item"));
    // Only the owner may read or write the file; the mask drops the bits for the file type.
    EXPECT_EQ(Files::status(store.path())->mode & 0777, 0600);
}

TEST_F(StoreLoad, ADamagedFileIsKeptAsideAndTheSecretsAreRecovered)
{
    const UserData saved = saveSample();
    writeFile(store.path(), "{");
    // Takes the name for second 1000. The load at 1000.9 cuts the fraction off, finds that name in
    // use and adds "-2".
    writeFile(store.path() + ".corrupt-1000", "older");

    const auto [data, status] = store.loadResult(Date::fromUnixSeconds(1000.9));
    EXPECT_EQ(status, StoreLoadStatus::corrupted(store.path() + ".corrupt-1000-2"));
    EXPECT_EQ(Files::read(*status.recoveryPath), "{");
    // The secret supplies only the serial; the key comes from the account name, and the other
    // field falls back to "unknown".
    EXPECT_EQ(data.licenses["acme|verb"], (LicenseEntry{"acme|verb", "unknown", "SECRET-serial"}));

    store.save(data);
    const VaultItem item = store.load().vaultItems.at(0);
    EXPECT_EQ(item.title, "Recovered vault item");
    EXPECT_EQ(item.password, "SECRET-password");
    // The real file name was lost with the data file, so one is made from the identifier.
    EXPECT_EQ(item.attachments.at(0).filename,
              "Recovered attachment " + saved.vaultItems[0].attachments[0].id + ".bin");
    EXPECT_EQ(attachmentContent(item, 0), "SECRET-invoice");
}

TEST_F(StoreLoad, TheKeyOfAMissingAttachmentWaitsForItsFile)
{
    saveSample();
    const QString file = attachmentFiles().first();
    const QByteArray sealed = Files::read(file);
    Files::removeFile(file);
    // With the data file gone too, the key in the keychain is the last trace of the attachment.
    Files::removeFile(store.path());

    store.save(store.load());
    const VaultItem waiting = store.load().vaultItems.at(0);
    EXPECT_TRUE(waiting.attachmentRecoveryPending);
    EXPECT_THAT(waiting.notes.value(), HasText("Attachments need recovery: 1. "));

    writeFile(file, sealed);
    const VaultItem recovered = store.load().vaultItems.at(0);
    EXPECT_FALSE(recovered.attachmentRecoveryPending);
    // The note about recovery goes away by itself once the file is back.
    EXPECT_EQ(recovered.notes, std::nullopt);
    EXPECT_EQ(attachmentContent(recovered, 0), "SECRET-invoice");

    UserData annotated = store.load();
    annotated.vaultItems[0].attachments.clear();
    // Words of the user's own must not be taken for the recovery note and removed.
    annotated.vaultItems[0].notes = "My own words";
    store.save(annotated);
    EXPECT_EQ(store.load().vaultItems.at(0).notes, "My own words");
}

TEST_F(StoreLoad, DataWhoseSecretsCouldNotBeReadCannotBeSaved)
{
    saveSample();
    keychain->lock();
    const StoreLoadResult locked = store.loadResult();
    keychain->unlock();
    EXPECT_EQ(locked.status, StoreLoadStatus::loaded());
    EXPECT_EQ(locked.data.starred, QStringList{"acme|verb"});
    // The keychain is open again by now, yet the save is refused: the data still lacks the
    // secrets, and saving it could wipe them.
    EXPECT_THROW(store.save(locked.data), KeychainHydrationError);

    // One unreadable secret spoils the saving of the whole, though the other items still load.
    keychain->store("not JSON", "acme|verb");
    const UserData partial = store.load();
    EXPECT_EQ(partial.vaultItems.at(0).password, "SECRET-password");
    EXPECT_THROW(store.save(partial), KeychainHydrationError);

    Files::removeFile(store.path());
    keychain->lock();
    // With neither file nor secrets to read, the load must not pass for that of an empty store.
    EXPECT_TRUE(store.loadResult().keychainHydrationFailed());
}

TEST_F(StoreLoad, AJournalThatExplainsNothingBlocksTheStoreWithOrWithoutADataFile)
{
    saveSample();
    const Secrets secrets = keychain->secrets();
    for (const bool hasDataFile : {true, false}) {
        if (!hasDataFile)
            Files::removeFile(store.path());
        for (const char* journal : {"{", unmatchedJournal}) {
            writeFile(journalPath, journal);
            expectBlocked(store, "Transaction recovery could not establish metadata state: ");
            EXPECT_THROW(store.save({}), Error);
            EXPECT_THROW(store.discardUncommittedImport({}, {}), Error);
            // The journal must stay as it was, byte for byte, as evidence of the unfinished save.
            EXPECT_EQ(Files::read(journalPath), journal);
        }
    }
    EXPECT_EQ(keychain->secrets(), secrets);
}

TEST_F(StoreLoad, UnsafeIdentifiersBlockTheStoreWhereverTheyAre)
{
    constexpr char reason[] = "identifiers are unsafe, duplicated, or differ only by case";
    // There is no data file yet, so the unsafe identifier comes from the account name alone.
    keychain->setSecrets({{"duveziridi-vault:../up", R"({"serial": "S"})"}});
    expectBlocked(store, reason);
    EXPECT_EQ(store.load().vaultItems.at(0).serial, "S");

    // "ITEM" and "item" would share one attachment folder on a file system that ignores case.
    keychain->setSecrets({{"duveziridi-vault:ITEM", "{}"}});
    writeFile(store.path(), R"({"vaultItems": [{"id": "item"}]})");
    expectBlocked(store, reason);

    keychain->setSecrets({});
    writeFile(store.path(), R"({"vaultItems": [{"id": "item"}, {"id": "Item"}]})");
    expectBlocked(store, reason);
}

TEST_F(StoreLoad, ALinkOrAnUnreadableFileIsLeftAlone)
{
    // The damaged content is a trap: a store that followed the link would move this file aside.
    const QString target = writeFile(scratchPath("elsewhere.json"), "{");
    makeLink(store.path(), target);
    expectBlocked(store, "Store transaction lock failed: The vault store path is a symbolic link.");
    EXPECT_THROW(store.save({}), StorePathError);
    EXPECT_EQ(Files::read(target), "{");

    Files::removeFile(store.path());
    // Opening a pipe to read normally waits for a writer, so a store that did not check the kind
    // of file could hang here.
    makePipe(store.path());
    expectBlocked(store, "Not a regular file");
}

} // namespace
} // namespace wexla::test
