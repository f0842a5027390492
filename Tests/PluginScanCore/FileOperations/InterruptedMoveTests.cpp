/*
 * Lets a disk fault strike a move at one step after another and checks that the item survives
 * whole at each of them. A Keeper hides the differences between the unused folder and the
 * downloads quarantine from the loop in InterruptedMove, while the Trash has a loop of its own.
 * The parameters choose one or two volumes, the direction, and whether the step fails or the
 * process crashes there. The bundle is made anew before each step, and its snapshot is what the
 * survivors are compared with.
 */
#include "Helpers/DiskFaults.h"
#include "Helpers/Disks.h"
#include "Helpers/Testing.h"
#include "Platform/Linux/FreedesktopTrash.h"
#include "Platform/Locations.h"
#include "PluginScanCore/FileOperations/DownloadsCleaner.h"
#include "PluginScanCore/FileOperations/Quarantine.h"
#include "Support/Collections.h"
#include "Support/FileTree.h"
#include "Support/Files.h"
#include "Support/Paths.h"

namespace wexla::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// Somewhere that an item can be put away in, reduced to what the fault loop needs.
struct Keeper {
    std::function<void()> putAway;
    /// Reads, and so recovers, and gives the paths of the items listed.
    std::function<QStringList()> listed;
    /// Gives the move that brings the listed item back.
    std::function<std::function<void()>()> wayBack;
};

// The closures hold copies of the Quarantine and the paths, so they stay valid after this function
// returns. The record is loaded when wayBack is called, not when the move it gives is run, so the
// loading takes no part in the faulted steps.
Keeper unusedFolder(const QString& root, const QString& item)
{
    const Quarantine unused(root);
    return {
        [=] { unused.moveToUnused({.name = "Verb", .path = item}, Date::now()); },
        [=] { return mapped<QStringList>(unused.load(), &QuarantineRecord::quarantinePath); },
        [=] { return [=, record = unused.load().at(0)] { unused.restore(record); }; },
    };
}

Keeper downloadsQuarantine(const QString& root, const QString& item)
{
    // The variable says where items are kept, while the constructor's argument is the folder that
    // is scanned.
    qputenv("QUENDREL_DOWNLOADS_QUARANTINE", root.toUtf8());
    const DownloadsCleaner cleaner(QStringList{Paths::parent(item)});
    // An item is kept as root/id/name, so two installers of the same name do not collide.
    const auto keptPath = [=](const DownloadsItem& kept) {
        return root + '/' + kept.id + '/' + kept.fileName;
    };
    return {
        [=] { cleaner.moveToQuarantine(cleaner.scan({}).at(0)); },
        [=] { return mapped<QStringList>(cleaner.loadManifest(), keptPath); },
        [=] { return [=, kept = cleaner.loadManifest().at(0)] { cleaner.restore(kept); }; },
    };
}

enum class Volumes { one, two };
enum class Direction { away, back };

class InterruptedMove : public testing::TestWithParam<std::tuple<Volumes, Direction, DiskFault>> {
protected:
    void SetUp() override
    {
        if (!canInjectDiskFaults())
            GTEST_SKIP() << "This kernel does not let a test intercept system calls.";
        if (isAcrossVolumes && !m_otherVolume.isAvailable())
            GTEST_SKIP() << "This machine has no second volume.";
    }

    // Removes the whole parent folder of the item, so that remains of the last step cannot count
    // as a second place.
    void startAfresh()
    {
        FileTree::remove(root);
        FileTree::remove(Paths::parent(item));
        whole = snapshot(writeBundle(item));
    }

    /// Lets the fault meet step 1, then step 2, and so on until a move runs through.
    void faultEveryStep(const Keeper& keeper)
    {
        int step = 1;
        // The round without a fault is checked too, as the plain move. The first failed
        // expectation ends the loop, because later steps would only repeat it.
        for (bool metFault = true; metFault && !HasFailure(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            startAfresh();
            // A move back needs an item that is away, and it is put there without a fault.
            if (direction == Direction::back)
                keeper.putAway();
            const auto move = direction == Direction::away ? keeper.putAway : keeper.wayBack();

            // Stays false when the move ends before it can return.
            bool succeeded = false;
            metFault = runWithDiskFault(fault, step, [&] { succeeded = attempt(move); });
            if (fault == DiskFault::crash)
                crashEveryRecovery(keeper);
            expectWholeInOnePlace(keeper);
            expectTruthfulResult(succeeded, metFault);

            // Being listed is not enough: the item must also come back and match its snapshot.
            if (!Files::exists(item))
                keeper.wayBack()();
            EXPECT_EQ(snapshot(item), whole);
        }
        // Guards against a loop that met hardly any faults. The counter also rises after the last,
        // faultless round: with 14 faulted steps, round 15 runs through and step ends at 16, just
        // enough on one volume.
        EXPECT_GT(step, isAcrossVolumes ? 30 : 15);
    }

    static void crashEveryRecovery(const Keeper& keeper)
    {
        // Reading the list recovers what a crash left, and that recovery is crashed in turn. Each
        // round goes on from the state left by the one before, until one runs to its end.
        for (int step = 1; runWithDiskFault(DiskFault::crash, step, keeper.listed);)
            ++step;
    }

    // Counts whatever lies beside the item as well as what is listed, so a half-made copy under
    // another name fails the test. The assertion leaves only this function, and it has to come
    // before first(), which needs a list that is not empty.
    void expectWholeInOnePlace(const Keeper& keeper) const
    {
        QStringList places = keeper.listed();
        for (const QString& name : namesIn(Paths::parent(item)))
            places.append(Paths::join(Paths::parent(item), name));
        ASSERT_THAT(places, SizeIs(1));
        EXPECT_EQ(snapshot(places.first()), whole);
        // The journal of a move must be gone once the list has been read.
        for (const QString& holder : namesIn(root))
            EXPECT_FALSE(Files::exists(root + '/' + holder + "/recovery.json"));
    }

    void expectTruthfulResult(bool succeeded, bool metFault) const
    {
        // Moving away has happened when the item is gone, moving back when it is there. For
        // example, with direction back and the item in place, both sides are true and so is
        // hasMoved.
        const bool hasMoved = Files::exists(item) == (direction == Direction::back);
        // Without a fault there is no excuse for an error.
        EXPECT_TRUE(succeeded || metFault);
        // After a crash there is nobody to hear of an error.
        if (succeeded || fault == DiskFault::failure) {
            EXPECT_EQ(hasMoved, succeeded);
        }
    }

private:
    // Declared before root, whose initializer calls it: members are initialized in the order of
    // their declaration.
    OtherVolume m_otherVolume;
    LogCapture m_log;

protected:
    const bool isAcrossVolumes = std::get<Volumes>(GetParam()) == Volumes::two;
    const Direction direction = std::get<Direction>(GetParam());
    const DiskFault fault = std::get<DiskFault>(GetParam());
    const QString root = isAcrossVolumes ? m_otherVolume.path("kept") : scratchPath("kept");
    // The ending .pkg lets the same item serve as a bundle and as an installer that the scan
    // finds.
    const QString item = scratchPath("installed/Verb.pkg");
    QMap<QString, QByteArray> whole;
};

TEST_P(InterruptedMove, LeavesABundleInItsPlaceOrListedAsUnused)
{
    faultEveryStep(unusedFolder(root, item));
}

TEST_P(InterruptedMove, LeavesAnInstallerInItsPlaceOrListedInTheQuarantine)
{
    faultEveryStep(downloadsQuarantine(root, item));
}

TEST_P(InterruptedMove, LeavesABundleInItsPlaceOrInTheTrashWithItsNote)
{
    // Must be set before the Trash is made, so that it lies in root and thus on the volume under
    // test.
    qputenv("XDG_DATA_HOME", root.toUtf8());
    FreedesktopTrash trash;
    const QString trashed = root + "/Trash/files/Verb.pkg";
    const QString journals = Locations::inSupportFolder("TrashMoves");

    bool metFault = true;
    for (int step = 1; metFault && !HasFailure(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        startAfresh();
        if (direction == Direction::back)
            trash.put(item);

        bool succeeded = false;
        metFault = runWithDiskFault(fault, step, [&] {
            // Both branches of the conditional must have the same type, so the path that put
            // returns is cast away to match putBack.
            succeeded = attempt(
                [&] { direction == Direction::away ? void(trash.put(item)) : trash.putBack(trashed, item); });
        });

        // Unlike in the other loop, the item may be in both places at once, as long as there is at
        // least one and each is whole.
        const QStringList places =
            filtered(QStringList{item, trashed}, [](const QString& path) { return Files::exists(path); });
        EXPECT_THAT(places, testing::Not(IsEmpty()));
        for (const QString& place : places)
            EXPECT_EQ(snapshot(place), whole);
        // Without its note a trashed item has no record of where it came from, so a copy in the
        // Trash must have one.
        EXPECT_TRUE(!places.contains(trashed) || Files::exists(root + "/Trash/info/Verb.pkg.trashinfo"));
        expectTruthfulResult(succeeded, metFault);
        // A move that failed has nothing for the next start to look after.
        if (fault == DiskFault::failure && !succeeded) {
            EXPECT_THAT(
                filtered(namesIn(journals), [](const QString& name) { return name.endsWith(".json"); }),
                IsEmpty());
        }
    }
}

// Test names must be unique and made of letters and digits, as in "CrashMovingBackAcrossVolumes".
std::string caseName(const testing::TestParamInfo<InterruptedMove::ParamType>& info)
{
    const auto [volumes, direction, fault] = info.param;
    return std::string(fault == DiskFault::crash ? "Crash" : "Failure")
           + (direction == Direction::away ? "MovingAway" : "MovingBack")
           + (volumes == Volumes::one ? "OnOneVolume" : "AcrossVolumes");
}

// Two values for each of three parameters make 8 cases, and each test above runs in all of them.
INSTANTIATE_TEST_SUITE_P(AtEveryStep, InterruptedMove,
                         testing::Combine(testing::Values(Volumes::one, Volumes::two),
                                          testing::Values(Direction::away, Direction::back),
                                          testing::Values(DiskFault::failure, DiskFault::crash)),
                         caseName);

} // namespace
} // namespace wexla::test
