/*
 * Breaks a save, a recovery or a system call at step 1, then 2 and so on, until the action ends
 * before its fault is reached, and checks after each round that a load through the undamaged store
 * shows wholly the old data or wholly the new. Keychain and file steps share one counter, so their
 * order within a save is covered as well. Each round must begin with prepare(), which rebuilds the
 * files, the secrets and the two data sets that the check compares.
 */
#include "Helpers/DiskFaults.h"
#include "Helpers/StoreFixture.h"
#include "Support/FileTree.h"
#include "Support/Paths.h"

namespace wexla::test {
namespace {

enum class Fault {
    // The step throws without taking effect, and the steps after it work again.
    error,
    /// The step takes effect and reports a failure all the same, as after a time-out.
    errorAfterEffect,
    /// No step takes effect from this one on.
    crash,
};

/// Stands between a store and both its keychain and its files, and spoils the step with one number.
class Saboteur final : public KeychainBackend {
public:
    // Steps count from 1: with 1, the first call brings the counter to 0 and is struck.
    Saboteur(KeychainBackend& keychain, Fault fault, int step)
        : m_keychain(keychain), m_fault(fault), m_stepsLeft(step)
    {}

    bool hasStruck() const { return m_stepsLeft <= 0; }

    // The handlers capture this object, so it must outlive the store that uses them.
    StorePersistence persistence()
    {
        const StorePersistence real;
        return {
            .read = [this, real](const QString& path) { return step([&] { return real.read(path); }); },
            .write = [this, real](const QByteArray& bytes,
                                  const QString& path) { step([&] { real.write(bytes, path); }); },
            .remove = [this, real](const QString& path) { step([&] { real.remove(path); }); },
        };
    }

    // Goes through readAll(), so a listing counts as one step and can be struck like a read.
    QStringList listAccounts() override { return readAll().keys(); }
    Secrets readAll() override
    {
        return step([&] { return m_keychain.readAll(); });
    }
    void store(const QString& secret, const QString& account) override
    {
        step([&] { m_keychain.store(secret, account); });
    }
    void remove(const QString& account) override
    {
        step([&] { m_keychain.remove(account); });
    }

private:
    template <class Effect>
    std::invoke_result_t<Effect> step(Effect effect)
    {
        // With step 2, the first call leaves 1 and runs, and the second leaves 0 and is struck.
        // The third leaves -1: it runs after either kind of error, but throws without effect after
        // a crash.
        --m_stepsLeft;
        if (m_stepsLeft > 0 || (m_stepsLeft < 0 && m_fault != Fault::crash))
            return effect();
        if (m_fault == Fault::errorAfterEffect)
            effect();
        throw Error("Injected fault");
    }

    KeychainBackend& m_keychain;
    Fault m_fault;
    int m_stepsLeft;
};

class StoreFaults : public StoreFixture {
protected:
    /// Starts afresh, with an edit that adds, replaces and deletes both secrets and attachments.
    void prepare(bool isFirstSave = false)
    {
        // Clears the journal along with the data file, as both lie in this folder. The secrets lie
        // elsewhere and are emptied separately.
        FileTree::remove(Paths::parent(store.path()));
        keychain->setSecrets({});
        before = {};
        if (!isFirstSave) {
            before = saveSample();
            before.licenses["gone"] = {.pluginKey = "gone", .iLokAccount = "SECRET-account"};
            store.save(before);
        }

        after = store.load();
        after.starred = {"new"};
        after.licenses.remove("gone");
        after.licenses["acme|verb"] = {.pluginKey = "acme|verb", .serial = "SECRET-replaced"};
        after.licenses["new"] = {.pluginKey = "new", .serial = "SECRET-new"};
        // The list is built anew, so "item" loses its old attachment and gets another. Attaching
        // happens here, outside the sabotaged store, so it is not among the counted steps.
        after.vaultItems = {{.id = "item", .password = "SECRET-changed"},
                            {.id = "other", .serial = "SECRET-other"}};
        for (VaultItem& item : after.vaultItems)
            VaultAttachmentStore::attach(item, "SECRET-invoice", "new.pdf");
    }

    /// Returns whether the fault's step was reached.
    bool sabotage(Fault fault, int step, const std::function<void(const PluginStore&)>& action)
    {
        const auto saboteur = std::make_shared<Saboteur>(*keychain, fault, step);
        action(PluginStore({.keychainBackend = saboteur, .persistence = saboteur->persistence()}));
        return saboteur->hasStruck();
    }

    bool sabotageSave(Fault fault, int step)
    {
        return sabotage(fault, step, [&](const PluginStore& faulty) {
            acknowledged = attempt([&] { faulty.save(after); });
        });
    }

    /// Returns whether it is the new data that a fresh load shows.
    bool expectWhollyOldOrNew()
    {
        // Must come before the load, which may finish or undo the save and so clear away what it
        // left in the clear.
        expectNoSecretInTheClear();
        const UserData data = contentOf(store.load());
        const bool isNew = data == contentOf(after);
        // Finding the old data is allowed only if the save did not report success.
        EXPECT_TRUE(isNew || (data == before && !acknowledged));
        for (const VaultItem& item : data.vaultItems)
            EXPECT_EQ(attachmentContent(item, 0), "SECRET-invoice");

        EXPECT_FALSE(Files::exists(journalPath));
        // Each licence and each vault item has one secret: three in the old data, four in the new.
        // A backup left over from the save would raise the number.
        EXPECT_EQ(keychain->secrets().size(), data.licenses.size() + std::ssize(data.vaultItems));
        // After a return to the old data, files that prepare() attached for the edit may still be
        // there, so they are not counted.
        if (isNew) {
            EXPECT_EQ(attachmentFiles().size(), data.vaultItems.size());
        }
        return isNew;
    }

    void expectNoSecretInTheClear() const
    {
        QByteArray written = log.lines().join(u'\n').toUtf8();
        for (const QString& path : filesBelow(scratchPath()))
            written += Files::read(path);
        EXPECT_FALSE(written.contains("SECRET"));
        // Attachment keys are random and lack the marker word, so they are searched for by value.
        for (const VaultItem& item : after.vaultItems)
            EXPECT_FALSE(written.contains(item.attachmentKeys.first().toUtf8()));
    }

    UserData before;
    UserData after;
    bool acknowledged = false;
};

TEST_F(StoreFaults, ASaveThatFailsAtAnyStepLeavesWhollyTheOldDataOrTheNew)
{
    for (const bool isFirstSave : {false, true}) {
        for (const Fault fault : {Fault::error, Fault::errorAfterEffect, Fault::crash}) {
            QSet<bool> outcomes;
            // The comma runs prepare() before each attempt. The loop ends with the first number
            // that lies beyond the last step of the save.
            for (int step = 1; prepare(isFirstSave), sabotageSave(fault, step); ++step) {
                SCOPED_TRACE(testing::Message()
                             << "first " << isFirstSave << ", fault " << int(fault) << ", step " << step);
                const bool isNew = expectWhollyOldOrNew();
                outcomes.insert(isNew);
                // A crash can fall between the commit and the return, so new data without an
                // acknowledgement is right there. After an error the two must agree.
                if (fault != Fault::crash) {
                    EXPECT_EQ(isNew, acknowledged);
                }
            }
            // The round that ended the loop met no fault, so it must show the new data.
            EXPECT_TRUE(expectWhollyOldOrNew());
            EXPECT_EQ(outcomes.size(), 2);
        }
    }
}

TEST_F(StoreFaults, RecoveryItselfMayFailAtAnyStep)
{
    // The two crashes that leave most to do: just before the data file is replaced, and just after.
    int lastStepBeforeCommit = 0;
    // Stops at the first crash that leaves the new data, so the counter holds the last step that
    // still leaves the old.
    while (prepare(), sabotageSave(Fault::crash, lastStepBeforeCommit + 1) && !expectWhollyOldOrNew())
        ++lastStepBeforeCommit;

    const auto loadMayLackButNeverMixes = [&](const PluginStore& faulty) {
        const UserData data = contentOf(faulty.load());
        // A load that is itself disturbed may lack data if it says so; without such a flag it must
        // match one side exactly.
        EXPECT_TRUE(data.keychainHydrationFailed || data.storeReadFailed || data == before
                    || data == contentOf(after));
    };
    for (const int crashStep : {lastStepBeforeCommit, lastStepBeforeCommit + 1}) {
        for (const Fault fault : {Fault::error, Fault::crash}) {
            for (int step = 1, struck = true; struck; ++step) {
                SCOPED_TRACE(testing::Message()
                             << "crash " << crashStep << ", fault " << int(fault) << ", step " << step);
                prepare();
                // The check at the end of each round completes the recovery, so the crash has to
                // be made again every time.
                sabotageSave(Fault::crash, crashStep);
                struck = sabotage(fault, step, loadMayLackButNeverMixes);
                // The first crash alone decides the outcome; a recovery that breaks off must not
                // turn it round.
                EXPECT_EQ(expectWhollyOldOrNew(), crashStep > lastStepBeforeCommit);
            }
        }
    }
}

TEST_F(StoreFaults, ASecretThatCouldNotBeDeletedYetDoesNotComeBack)
{
    saveSample();
    UserData data = store.load();
    // Only the identifier is kept, so the item's password and attachment key are due for deletion.
    data.vaultItems = {{.id = data.vaultItems.at(0).id}};

    keychain->failEvery(FakeKeychain::Operation::remove);
    store.save(data);

    EXPECT_TRUE(Files::exists(journalPath));
    EXPECT_EQ(store.load().vaultItems, data.vaultItems);
}

TEST_F(StoreFaults, ADiskThatFailsAtAnySystemCallLosesNothing)
{
    if (!canInjectDiskFaults())
        GTEST_SKIP() << "System calls cannot be intercepted here.";

    const auto save = [&] { acknowledged = attempt([&] { store.save(after); }); };
    for (const DiskFault fault : {DiskFault::failure, DiskFault::crash}) {
        for (int step = 1; prepare(), runWithDiskFault(fault, step, save); ++step) {
            SCOPED_TRACE(testing::Message() << "fault " << int(fault) << ", step " << step);
            // Here success and new data must agree after a crash as well as after a failure.
            EXPECT_EQ(expectWhollyOldOrNew(), acknowledged);
        }
    }
}

} // namespace
} // namespace wexla::test
