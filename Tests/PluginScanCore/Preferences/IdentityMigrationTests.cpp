/*
 * Checks the one-time copy of preferences from a legacy domain to the current one. The run looks
 * for a completion marker in the current domain, reads the legacy one, copies the keys that are
 * lacking, synchronizes, reads everything back, and only then counts the migration as done. Any
 * failure leaves it without a marker, so the next run continues with the keys still missing. The
 * fixture wraps both real storages in doubles that can fail or lose single operations.
 */
#include "Helpers/FaultInjectingPreferenceDomainStorage.h"
#include "Helpers/Testing.h"
#include "PluginScanCore/Preferences/IdentityMigration.h"
#include "Support/Files.h"

namespace wexla::test {
namespace {

using Dictionary = PropertyList::Dictionary;
using IdentityMigration::completionMarkerKey;
using IdentityMigration::MigrationOutcome;
using testing::ElementsAre;

// A fixed time lets the tests compare the stored marker exactly.
constexpr Date now{800'000'000};

/// Reports the write of one key as done without making it.
class LosingStorage : public FaultInjectingPreferenceDomainStorage {
public:
    using FaultInjectingPreferenceDomainStorage::FaultInjectingPreferenceDomainStorage;

    QString lostKey;

    void write(const QString& key, const PropertyList& value) override
    {
        // The caller sees a normal return, so only reading the domain back can reveal the loss.
        if (key != lostKey)
            FaultInjectingPreferenceDomainStorage::write(key, value);
    }
};

// Each test starts with two files on disk. Key c is in both domains, A and b only in the legacy
// one.
class Migration : public testing::Test {
protected:
    Migration()
    {
        store(real.current, {{"c", "current"}});
        // The legacy domain has a marker of its own with an old date. It must neither count as
        // completion nor be copied, which is why the expected file holds now.
        store(real.legacy,
              {{"b", QStringList{"x"}}, {"A", false}, {"c", "legacy"}, {completionMarkerKey, Date{1}}});
    }

    static void store(const CFPreferencesDomainStorage& storage, const Dictionary& values)
    {
        writeFile(storage.physicalPath(), PropertyList(values).toXml());
    }

    MigrationOutcome run() { return IdentityMigration::run(current, &legacy, now); }

    void expectMigratedFile() const
    {
        const Dictionary expected{
            {"A", false}, {"b", QStringList{"x"}}, {"c", "current"}, {completionMarkerKey, now}};
        EXPECT_EQ(PropertyList::dictionaryAt(real.current.physicalPath()), PropertyList(expected));
    }

    // The doubles are initialised from real, so it has to be declared before them.
    IdentityMigration::Storages real = IdentityMigration::productionStorages();
    LosingStorage current{real.current};
    FaultInjectingPreferenceDomainStorage legacy{real.legacy};
};

TEST_F(Migration, CopiesWhatTheCurrentDomainLacksOnce)
{
    // The bytes are kept to show that migrating does not alter the legacy file.
    const QByteArray legacyFile = Files::read(real.legacy.physicalPath());

    EXPECT_EQ(run(),
              (MigrationOutcome{
                  .copiedKeys = {"A", "b"}, .skippedNewWins = {"c"}, .completionMarkerWritten = true}));
    expectMigratedFile();
    EXPECT_EQ(Files::read(real.legacy.physicalPath()), legacyFile);

    const MigrationOutcome again = run();
    EXPECT_TRUE(again.alreadyCompleted && again.succeeded());
    // The second run stops at the marker, so the legacy domain was read only in the first.
    EXPECT_EQ(legacy.readCount, 1);
}

TEST_F(Migration, CompletesWithoutALegacyDomain)
{
    // With nothing to copy the marker is still written, which spares later starts the same search.
    EXPECT_TRUE(IdentityMigration::run(current, nullptr, now).succeeded());
    EXPECT_THAT(current.writtenKeys, ElementsAre(completionMarkerKey));
}

TEST_F(Migration, WritesNothingUnlessBothDomainsCanBeRead)
{
    writeFile(real.legacy.physicalPath(), "");
    // Only one read fails. The first run therefore stops at the current domain, and the second
    // gets past it to the empty legacy file.
    current.failNextRead = PreferenceDomainStorageError::unreadableDomain("domain", "path", "busy");

    EXPECT_EQ(run(),
              MigrationOutcome{.fatalDestinationError = "unreadable preference domain domain at path: busy"});
    EXPECT_EQ(run().failureSummary(), "source: corrupted preference plist for com.dolvenash.duveziridi at "
                                          + real.legacy.physicalPath()
                                          + ": zero-byte plist\nno preferences have been copied yet");
    EXPECT_THAT(current.writtenKeys, testing::IsEmpty());
}

TEST_F(Migration, ResumesAfterAFailedWrite)
{
    // The failure of A does not stop b from being copied, but it does withhold the marker.
    current.failWritesForKeys = {"A"};
    EXPECT_EQ(
        run().failureSummary(),
        "destination: write failed for com.tarvost.wexla.manager/A: injected write failure\n"
        "keys not migrated: A\n"
        "1 preference(s) were already copied; the migration will resume from that point on the next attempt");

    current.failWritesForKeys.clear();
    // Key b now exists in the current domain, so only A is left to copy.
    EXPECT_THAT(run().copiedKeys, ElementsAre("A"));
    expectMigratedFile();
}

TEST_F(Migration, NoCopyCountsAfterAFailedSynchronize)
{
    current.failNextSynchronize = true;
    const MigrationOutcome outcome = run();
    EXPECT_FALSE(outcome.succeeded());
    // The writes themselves succeeded, but without a synchronize nothing is known to be on disk,
    // so both keys are reported as failed.
    EXPECT_THAT(outcome.failedKeys, ElementsAre("A", "b"));

    EXPECT_TRUE(run().succeeded());
    expectMigratedFile();
}

TEST_F(Migration, NoticesAWriteThatWasLost)
{
    // The write of b seems to succeed, and the comparison after synchronize finds it missing.
    current.lostKey = "b";
    EXPECT_THAT(run().failureSummary(), HasText("missing after synchronize: b\nkeys not migrated: b\n"));

    // The run above left no marker, so this one does the work again; now the marker itself is
    // lost, and that alone makes the run fail.
    current.lostKey = completionMarkerKey;
    const MigrationOutcome outcome = run();
    EXPECT_FALSE(outcome.succeeded());
    EXPECT_EQ(outcome.fatalDestinationError, "completion marker did not survive readback");
}

TEST_F(Migration, AValueThatNoFileCanHoldDoesNotSpoilTheOthers)
{
    // This is the old text form of a property list, which can hold a control character that XML
    // cannot.
    writeFile(real.legacy.physicalPath(), "\"bell\" = \"\a\"; \"name\" = \"fine\";");

    const MigrationOutcome outcome = run();
    EXPECT_THAT(outcome.unsupportedSourceValues, ElementsAre("bell"));
    EXPECT_EQ(outcome.fatalDestinationError, "one or more legacy values could not be migrated");
    // The value that can be stored is kept, but the marker is absent, so the migration does not
    // count as complete.
    EXPECT_EQ(real.current.readPersistentSnapshot(), (Dictionary{{"c", "current"}, {"name", "fine"}}));
}

} // namespace
} // namespace wexla::test
