/*
 * Kills a process in the middle of moves between two volumes, starts the program again and checks
 * that bundles are whole, in one place, and without hidden work files beside them. KilledMove
 * holds the common loop, and a Keeper tells it how to move, what is listed and where to look. The
 * kills fall at random moments within the time that a round trip was measured to take. The
 * TrashLeftovers tests instead build one exact state, by hand or by a crash at a chosen step, and
 * let the Trash clear it up from its journal.
 */
#include "Helpers/Crashes.h"
#include "Helpers/DiskFaults.h"
#include "Helpers/Disks.h"
#include "Helpers/FakeKeychain.h"
#include "Helpers/Testing.h"
#include "Platform/Linux/FreedesktopTrash.h"
#include "Platform/Locations.h"
#include "PluginScanCore/FileOperations/CrashLeftovers.h"
#include "PluginScanCore/FileOperations/DownloadsCleaner.h"
#include "PluginScanCore/FileOperations/Quarantine.h"
#include "PluginScanCore/Store/PluginStore.h"
#include "Support/Collections.h"
#include "Support/FileTree.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/Paths.h"
#include "Support/Uuid.h"

#include <QDirIterator>
#include <QJsonObject>
#include <QUrl>

#include <filesystem>
#include <iostream>
#include <random>

namespace wexla::test {
namespace {

/// Somewhere that a process moves an item to and back from until it is killed.
struct Keeper {
    // Must leave the item where it was, because the process runs this over and over until it is
    // killed.
    std::function<void()> moveAwayAndBack;
    /// The paths of the items that it keeps, read as the next start reads them.
    std::function<QStringList()> listed;
    /// Where its hidden files could be.
    QStringList folders;
    /// What else must be true once nothing is away.
    std::function<void()> expectSettled = [] {};
};

class KilledMove : public testing::Test {
protected:
    void SetUp() override
    {
        // On a single volume a move could be a mere rename, with no copy for a kill to interrupt.
        if (!m_otherVolume.isAvailable())
            GTEST_SKIP() << "This machine has no tmpfs beside the disk of the scratch folder.";
        // Set before the Trash is made, which is why the Trash is created here and not by a member
        // initializer.
        qputenv("XDG_DATA_HOME", root.toUtf8());
        trash = std::make_unique<FreedesktopTrash>();
    }

    void startAfresh()
    {
        // The renamed folder goes too: a run that ended early while a folder was away would
        // otherwise block the next rename.
        for (const QString& folder : {root, Paths::parent(item)}) {
            FileTree::remove(folder);
            FileTree::remove(aside(folder));
        }
        writeBundle(item);
        // Large enough for a kill to fall into the copy between the two volumes.
        writeFile(item + "/Contents/Resources/Samples", QByteArray(4 * Files::mebibyte, 's'));
        whole = snapshot(item);
    }

    /// Kills the process at a random moment of its moves, starts the program again and looks at what
    /// is left. A folder that is `away`, like a volume not mounted, is so only during a first start,
    /// and is back for the one after it.
    void killRepeatedly(const Keeper& keeper, const char* what, int runs,
                        const std::optional<QString>& away = std::nullopt)
    {
        startAfresh();
        // One undisturbed round trip gives the range of moments, so the kills are spread over the
        // whole of it on a fast or a slow machine.
        const auto roundTrip = durationOf(keeper.moveAwayAndBack);
        // The seed is fixed, so the draws repeat as a sequence, though the measured time still
        // shifts the moments.
        std::mt19937 random(19);
        std::uniform_int_distribution<std::int64_t> moment(0, roundTrip.count());

        int run = 0;
        int leftBehind = 0;
        int leftAfterStart = 0;
        // The counter is raised before it is tested, so it ends one past the runs that were made:
        // after 25 runs it is 26, and the report prints run - 1. That also holds when a failure
        // stops the loop.
        while (++run <= runs && !HasFailure()) {
            SCOPED_TRACE("run " + std::to_string(run));
            startAfresh();
            // A moment of 0 is possible and kills the process before it has done much, so the
            // folders of the move may not exist yet.
            killWhileRepeating(std::chrono::microseconds(moment(random)), keeper.moveAwayAndBack);
            // Looked up before the next start, because it tells whether the clearing up had
            // anything to do and is shown if something remains.
            const QStringList workFiles = workFilesIn(keeper);
            leftBehind += workFiles.isEmpty() ? 0 : 1;

            if (away)
                startWhileAway(keeper, *away);
            // With a folder away this is the second start, and it has to finish what the first had
            // to leave.
            startProgram();
            const QStringList remaining = workFilesIn(keeper);
            leftAfterStart += remaining.isEmpty() ? 0 : 1;
            EXPECT_THAT(remaining, testing::IsEmpty()) << workFiles.join('\n').toStdString();
            expectWholeInOnePlace(keeper);
            keeper.expectSettled();
        }
        // The counts are for the reader only. If no run left work files before the start, the
        // kills missed the copying and the test proved little.
        std::cout << what << ": " << run - 1 << " processes killed; hidden work files were left by "
                  << leftBehind << " before the next start and by " << leftAfterStart << " after it"
                  << std::endl;
    }

    // Clears up as the program does when it starts. A fake keychain stands behind the store, so
    // the real one is not needed.
    void startProgram() const
    {
        CrashLeftovers::remove(PluginStore({.keychainBackend = std::make_shared<FakeKeychain>()}), *trash);
    }

    // The new name is beside the old one and so on the same volume, which keeps the rename a
    // single step.
    static QString aside(const QString& folder) { return folder + " (away)"; }

    /// Starts the program while the folder is away, then puts it back. Within reach, everything is
    /// cleared up; whatever is listed is whole, and nothing is given up for lost.
    void startWhileAway(const Keeper& keeper, const QString& folder) const
    {
        // A process killed at once may not have made the Trash yet.
        Files::createDirectories(folder);
        // To the program the folder now simply does not exist, as with a volume that is not
        // mounted.
        std::filesystem::rename(folder.toStdString(), aside(folder).toStdString());
        startProgram();
        // The search uses the usual names, so work files inside the folder that is away are not
        // seen and not held against this start.
        EXPECT_THAT(workFilesIn(keeper), testing::IsEmpty());
        for (const QString& place : keeper.listed())
            EXPECT_EQ(snapshot(place), whole) << place.toStdString();
        // Collects whatever has the bundle's name, also in the folder that is away. A half-made
        // copy may be among them, so only one of them has to be whole.
        QStringList copies;
        for (const QString& below : {root, Paths::parent(item), aside(folder)}) {
            for (QDirIterator entries(below, {Paths::lastComponent(item)},
                                      QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
                 entries.hasNext();)
                copies.append(entries.next());
        }
        const auto wholeCopies =
            filtered(copies, [&](const QString& copy) { return snapshot(copy) == whole; });
        EXPECT_THAT(wholeCopies, testing::Not(testing::IsEmpty())) << copies.join('\n').toStdString();
        // This throws if the start has made a folder with content under the old name, which would
        // mean that it took the absence for good.
        std::filesystem::rename(aside(folder).toStdString(), folder.toStdString());
    }

    QStringList workFilesIn(const Keeper& keeper) const
    {
        QStringList found;
        for (const QString& folder : keeper.folders + QStringList{Paths::parent(item), Locations::home()})
            found += workFilesBelow(folder);
        return found;
    }

    void expectWholeInOnePlace(const Keeper& keeper) const
    {
        QStringList places = keeper.listed();
        // Does not follow links, so even a broken link at the item's path counts as a place.
        if (Files::exists(item, Links::noFollow))
            places.append(item);
        // Two places mean a duplicate and none means a loss. The assertion also protects first()
        // from an empty list.
        ASSERT_THAT(places, testing::SizeIs(1));
        EXPECT_EQ(snapshot(places.first()), whole);
    }

    // The closures copy the two paths, which are locals here, but reach the Trash through the
    // fixture. The path that put returns goes straight to putBack, so the name that the Trash
    // chose does not matter. Once settled, there must be as many notes as items: a surplus note
    // would belong to nothing.
    Keeper trashKeeper()
    {
        const QString items = root + "/Trash/files";
        const QString notes = root + "/Trash/info";
        return {
            [this] { trash->putBack(trash->put(item), item); },
            [items] {
                return mapped<QStringList>(namesIn(items),
                                           [&](const QString& name) { return Paths::join(items, name); });
            },
            {root},
            [items, notes] { EXPECT_EQ(namesIn(notes).size(), namesIn(items).size()); },
        };
    }

    Keeper unusedKeeper()
    {
        // The started program is not handed root and learns it from the environment, while the
        // fixture's Quarantine gets it directly. Both must mean the same folder, or the start
        // would clear up somewhere else.
        qputenv("QUENDREL_UNUSED", root.toUtf8());
        return {
            [this] { unused.restore(unused.moveToUnused({.name = "Verb", .path = item}, Date::now())); },
            [this] { return mapped<QStringList>(unused.load(), &QuarantineRecord::quarantinePath); },
            {root},
        };
    }

    // The order of these members matters: root needs the other volume, and the Quarantine at the
    // end needs root.
    OtherVolume m_otherVolume;
    LogCapture m_log;
    const QString root = m_otherVolume.path("kept");
    // Lies on the disk of the scratch folder and root on the other volume, so each move has to
    // copy.
    const QString item = scratchPath("installed/Verb.vst3");
    QMap<QString, QByteArray> whole;
    std::unique_ptr<FreedesktopTrash> trash;
    const Quarantine unused{root};
};

TEST_F(KilledMove, ToTheTrashAndBackLeavesTheBundleWholeInOnePlaceAndNothingHidden)
{
    killRepeatedly(trashKeeper(), "Trash", 25);
}

TEST_F(KilledMove, ToTheTrashAndBackLeavesNothingHiddenOnceAVolumeThatWasAwayIsBack)
{
    // Either end of the move can be missing, the bundle's folder or the Trash itself, and each
    // gets its own 25 kills.
    for (const QString& away : {Paths::parent(item), root}) {
        SCOPED_TRACE("away: " + away.toStdString());
        killRepeatedly(trashKeeper(), "Trash, a volume away", 25, away);
    }
}

TEST_F(KilledMove, ToTheUnusedFolderAndBackLeavesTheBundleWholeInOnePlaceAndNothingHidden)
{
    killRepeatedly(unusedKeeper(), "Unused folder", 20);
}

TEST_F(KilledMove, ToTheUnusedFolderAndBackLeavesNothingHiddenOnceTheBundlesVolumeIsBack)
{
    killRepeatedly(unusedKeeper(), "Unused folder, the bundle's volume away", 20, Paths::parent(item));
}

/// A batch saves the manifest once, after all its bundles have moved, so a kill falls among many moves
/// that only their journals tell of, beside records that were there before.
TEST_F(KilledMove, ABatchToTheUnusedFolderAndBackLosesNoBundleAndNoRecord)
{
    // Tells the started program which folder to recover, as in unusedKeeper.
    qputenv("QUENDREL_UNUSED", root.toUtf8());
    // Makes 12 bundles, each filled with its own letter from 'b' to 'm', so that contents swapped
    // between two of them would show in a snapshot.
    const auto bundles = [this](const QString& folder) {
        std::vector<Plugin> plugins;
        for (int number = 1; number <= 12; ++number) {
            const QString path = scratchPath(folder + "/Verb " + QString::number(number) + ".vst3");
            writeBundle(path);
            writeFile(path + "/Contents/Resources/Samples", QByteArray(256 * 1024, char('a' + number)));
            plugins.push_back({.name = Paths::lastComponent(path), .path = path});
        }
        return plugins;
    };
    // The 12 earlier bundles are put away first and stand for records that a killed batch must not
    // lose. The batch itself is made last and stays in place.
    const auto startBatchAfresh = [&] {
        FileTree::remove(root);
        FileTree::remove(scratchPath("earlier"));
        FileTree::remove(scratchPath("batch"));
        for (const Plugin& plugin : bundles("earlier"))
            unused.moveToUnused(plugin, Date::now());
        return bundles("batch");
    };
    const auto wholeOf = [](const std::vector<Plugin>& plugins) {
        return mapped<std::vector<QMap<QString, QByteArray>>>(
            plugins, [](const Plugin& plugin) { return snapshot(plugin.path); });
    };
    // The paths are the same in each run, so this list stays valid when the bundles are made
    // again. Their snapshots are taken anew in each run.
    const std::vector<Plugin> batch = startBatchAfresh();
    const std::size_t earlierCount = unused.load().size();
    // The records that moveAllToUnused returns are handed on to restoreAll, so a full round leaves
    // the batch where it began.
    const auto roundTrip = [&] {
        unused.restoreAll(
            unused.moveAllToUnused(mapped<std::vector<QuarantineRecord>>(batch, &Quarantine::recordOf),
                                   Date::now(), {}),
            {});
    };
    const auto duration = durationOf(roundTrip);
    std::mt19937 random(45);
    std::uniform_int_distribution<std::int64_t> moment(0, duration.count());

    int listedInUnused = 0;
    for (int run = 1; run <= 25 && !HasFailure(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // The argument is evaluated first, so the snapshots show the fresh bundles before the
        // process starts to move them.
        const auto wholeBundles = wholeOf(startBatchAfresh());
        killWhileRepeating(std::chrono::microseconds(moment(random)), roundTrip);
        // After a kill amid the batch the manifest does not know of the bundles already moved, so
        // this start has to add them from their journals.
        startProgram();

        EXPECT_THAT(workFilesBelow(root) + workFilesBelow(scratchPath("batch")), testing::IsEmpty());
        // A record whose bundle is gone would offer the user something that cannot be restored.
        const std::vector<QuarantineRecord> records = unused.load();
        for (const QuarantineRecord& record : records)
            EXPECT_TRUE(Files::exists(record.quarantinePath)) << record.quarantinePath.toStdString();
        // The folder in the original path tells the earlier records from those of the batch.
        const auto earlierNow = filtered(records, [&](const QuarantineRecord& record) {
            return record.originalPath.contains("/earlier/");
        });
        EXPECT_EQ(earlierNow.size(), earlierCount);
        std::size_t listed = earlierNow.size();
        // A bundle may be in Unused or in its old place, but not in both or neither. It is looked
        // up by its original path, so two records for one bundle also count as two places.
        for (std::size_t index = 0; index < batch.size(); ++index) {
            QStringList places =
                mapped<QStringList>(filtered(records,
                                             [&](const QuarantineRecord& record) {
                                                 return record.originalPath == batch[index].path;
                                             }),
                                    &QuarantineRecord::quarantinePath);
            listed += std::size_t(places.size());
            listedInUnused += int(places.size());
            if (Files::exists(batch[index].path, Links::noFollow))
                places.append(batch[index].path);
            ASSERT_THAT(places, testing::SizeIs(1)) << batch[index].path.toStdString();
            EXPECT_EQ(snapshot(places.first()), wholeBundles[index]);
        }
        // The records must be the earlier ones and those found for the batch, and nothing else:
        // with 12 earlier and 5 of the batch listed, there have to be 17.
        EXPECT_EQ(records.size(), listed);
    }
    // Shows whether the kills fell among the moves: a count of 0 would mean that no run found a
    // moved bundle.
    std::cout << "Unused folder, a batch: " << listedInUnused
              << " of the batch's bundles were found in Unused" << std::endl;
}

TEST_F(KilledMove, IntoTheQuarantineAndBackLeavesTheInstallerWholeInOnePlaceAndNothingHidden)
{
    qputenv("QUENDREL_DOWNLOADS_QUARANTINE", root.toUtf8());
    const DownloadsCleaner cleaner(QStringList{Paths::parent(item)});
    const Keeper keeper{
        [&] {
            // The item is built by hand instead of being scanned for, with a new id in each round.
            // It is accepted because it lies directly in the folder of the cleaner and its name
            // matches its path.
            const DownloadsItem found{.id = newUuid(), .fileName = "Verb.vst3", .path = item};
            cleaner.moveToQuarantine(found);
            cleaner.restore(found);
        },
        [&] {
            return mapped<QStringList>(cleaner.loadManifest(), [&](const DownloadsItem& kept) {
                return root + '/' + kept.id + '/' + kept.fileName;
            });
        },
        {root},
    };
    killRepeatedly(keeper, "Downloads quarantine", 20);
}

// Sets up the state between the two renames, with the bundle in both places and the journal still
// there, in all 8 combinations of direction, content and note. The copy in the Trash may go only
// when it equals the bundle and the recorded note matches, which is 2 of the 8. The bundle itself
// stays whole in each case.
TEST(TrashLeftovers, AMoveCutShortBetweenItsRenamesLosesTheCopyInTheTrashOnlyOnProofOfADuplicate)
{
    FreedesktopTrash trash;
    const QString item = writeBundle(scratchPath("installed/Verb.vst3"));
    const QMap<QString, QByteArray> whole = snapshot(item);
    const QString note = Locations::inHome(".local/share/Trash/info/Verb.vst3.trashinfo");
    for (const bool isPutBack : {false, true}) {
        for (const bool isDuplicate : {true, false}) {
            // A journal of an older release holds no note, and so no proof that the name is still the move's.
            for (const bool recordsNote : {true, false}) {
                SCOPED_TRACE(std::string(isPutBack ? "back" : "away")
                             + (isDuplicate ? ", duplicate" : ", changed")
                             + (recordsNote ? "" : ", older journal"));
                // An emptied Trash gives the same name each time, and the path of the note relies
                // on that.
                FileTree::remove(Locations::inHome(".local/share/Trash"));
                // Claims the name and writes its note without moving anything, so the copy can be
                // put there by hand.
                const QString trashed = trash.reserve(item);
                FileTree::copy(item, trashed);
                // One changed file is enough to make the copy something that exists nowhere else.
                if (!isDuplicate)
                    writeFile(trashed + "/Contents/Binary", "c0de");
                const QString journal = Locations::inSupportFolder("TrashMoves/" + newUuid() + ".json");
                // The journal has no field for the direction; it follows from which of the two
                // paths lies in the Trash.
                QJsonObject move = isPutBack ? QJsonObject{{"source", trashed}, {"destination", item}}
                                             : QJsonObject{{"source", item}, {"destination", trashed}};
                if (recordsNote)
                    move["note"] = QString::fromUtf8(Files::read(note));
                writeFile(journal, Json::serialize(move, JsonLayout::compact));

                trash.removeLeftovers();
                EXPECT_EQ(snapshot(item), whole);
                // The copy and its note stay or go together, since either alone would be an
                // incomplete entry in the Trash.
                EXPECT_EQ(Files::exists(trashed), !isDuplicate || !recordsNote);
                EXPECT_EQ(Files::exists(note), !isDuplicate || !recordsNote);
                EXPECT_FALSE(Files::exists(journal));
            }
        }
    }
}

TEST(TrashLeftovers, AMoveCutShortAsItClaimedItsNameLeavesNoEmptyNote)
{
    FreedesktopTrash trash;
    const QString item = writeBundle(scratchPath("installed/Verb.vst3"));
    const QString note = Locations::inHome(".local/share/Trash/info/Verb.vst3.trashinfo");
    for (const bool isPutBack : {false, true}) {
        SCOPED_TRACE(isPutBack ? "back" : "away");
        FileTree::remove(Locations::inHome(".local/share/Trash"));
        const QString trashed = trash.reserve(item);
        // Empties the note that reserve has written, as if the process had ended after creating
        // the file and before filling it.
        writeFile(note);
        const QString journal = Locations::inSupportFolder("TrashMoves/" + newUuid() + ".json");
        const QJsonObject move = isPutBack ? QJsonObject{{"source", trashed}, {"destination", item}}
                                           : QJsonObject{{"source", item}, {"destination", trashed}};
        writeFile(journal, Json::serialize(move, JsonLayout::compact));

        trash.removeLeftovers();
        // Only a move to the Trash claims a name; another program may be filling in a note it has just made.
        EXPECT_EQ(Files::exists(note), isPutBack);
        EXPECT_FALSE(Files::exists(journal));
    }
}

TEST(TrashLeftovers, AMoveThatAnOlderReleaseCouldNotNameIsForgotten)
{
    // The character takes 3 bytes in UTF-8, so the name has 82 * 3 + 5 = 251 bytes. That fits the
    // usual limit of 255 for a file name, but with the 10 bytes of ".trashinfo" the note would
    // need 261.
    const QString item = writeBundle(scratchPath("installed/" + QString(82, u'音') + ".vst3"));
    const QMap<QString, QByteArray> whole = snapshot(item);
    const QString journal = Locations::inSupportFolder("TrashMoves/" + newUuid() + ".json");
    // Written by hand, because reserve could not make a note of exactly this name.
    const QJsonObject move{
        {"source", item},
        {"destination", Locations::inHome(".local/share/Trash/files/") + Paths::lastComponent(item)},
        {"note", "[Trash Info]\n"}};
    writeFile(journal, Json::serialize(move, JsonLayout::compact));
    // The Trash is there but empty, so the journal names a copy and a note that do not exist.
    for (const char* folder : {"files", "info"})
        makeFolder(Locations::inHome(".local/share/Trash/") + folder);

    FreedesktopTrash().removeLeftovers();
    // A journal that can never be completed must not be tried again at each start, and giving it
    // up must not touch the bundle.
    EXPECT_FALSE(Files::exists(journal));
    EXPECT_EQ(snapshot(item), whole);
}

/// While a move's journal waits for the bundle's folder, the user empties the Trash and trashes a twin
/// of the bundle, which gets the name that the move had claimed. The twin may come from another folder,
/// or from the bundle's own, with a note that differs from the move's only in its date, as when the user
/// has trashed a copy from there and installed the bundle again.
TEST(TrashLeftovers, AMoveThatWaitedForItsFolderLeavesATwinTrashedSinceAtItsNameAsItIs)
{
    const OtherVolume otherVolume;
    const LogCapture log;
    // The cut needs both: a second volume to make the move a copy, and a fault that strikes at a
    // chosen step.
    if (!otherVolume.isAvailable() || !canInjectDiskFaults())
        GTEST_SKIP() << "This machine has no tmpfs beside the scratch, or cannot intercept system calls.";
    const QString root = otherVolume.path("kept");
    qputenv("XDG_DATA_HOME", root.toUtf8());
    const QString item = scratchPath("installed/Verb.vst3");
    const QString folder = Paths::parent(item);
    const QString away = folder + " (away)";
    const QString trashed = root + "/Trash/files/Verb.vst3";
    const QString note = root + "/Trash/info/Verb.vst3.trashinfo";
    const QString journals = Locations::inSupportFolder("TrashMoves");
    const auto rename = [](const QString& from, const QString& to) {
        std::filesystem::rename(from.toStdString(), to.toStdString());
    };

    // Both directions are tried with a twin from another folder and with one from the bundle's own
    // path. In the second case even the path in the twin's note equals the one in the move's note.
    for (const auto& [isPutBack, twin] : {std::pair(false, scratchPath("elsewhere/Verb.vst3")),
                                          std::pair(true, scratchPath("elsewhere/Verb.vst3")),
                                          std::pair(false, item), std::pair(true, item)}) {
        SCOPED_TRACE(std::string(isPutBack ? "cut as it came back out" : "cut during its copy into the Trash")
                     + ", twin from " + twin.toStdString());
        // A crash at each step in turn, until one leaves the move in the middle of its copy into the
        // Trash, or whole in both places on its way back.
        const auto isCut = [&] {
            // Going in, the cut shows as a hidden work file in the Trash. Coming out, it shows as
            // the bundle at both ends.
            return isPutBack ? Files::exists(item) && Files::exists(trashed)
                             : !workFilesBelow(root + "/Trash/files").isEmpty();
        };
        // The first step is forced, because the disk still holds what the previous case left. From
        // then on the condition looks at the state after the last crash and keeps it once it is
        // the one wanted.
        for (int step = 1; step == 1 || !isCut(); ++step) {
            for (const QString& path : {root, folder, journals})
                FileTree::remove(path);
            writeBundle(item);
            FreedesktopTrash trash;
            if (isPutBack)
                trash.put(item);
            // A step that meets no crash means that the move ran through and that later steps
            // would not be reached either, so the search ends here.
            ASSERT_TRUE(runWithDiskFault(DiskFault::crash, step, [&] {
                attempt([&] { isPutBack ? trash.putBack(trashed, item) : void(trash.put(item)); });
            })) << "No step leaves the cut.";
        }
        // The bundle is at its own path in both kinds of cut, so this is the complete one.
        const QMap<QString, QByteArray> whole = snapshot(item);

        rename(folder, away);
        FreedesktopTrash().removeLeftovers();
        // With the folder away, it cannot be known whether the bundle is whole, so the journal has
        // to stay.
        ASSERT_THAT(namesIn(journals), testing::SizeIs(1));

        for (const QString& trashFolder : {root + "/Trash/files", root + "/Trash/info"}) {
            FileTree::remove(trashFolder);
            makeFolder(trashFolder);
        }
        const QByteArray twinNote = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(twin, "/")
                                    + "\nDeletionDate=2031-05-06T07:08:09\n";
        writeFile(note, twinNote);
        // The twin has the same content as the bundle, so comparing the two would call it a
        // duplicate. Only the note tells that this copy does not belong to the move.
        FileTree::copy(away + "/Verb.vst3", trashed);

        rename(away, folder);
        // The journal is taken up again now that the folder is back. It has to be closed without
        // removing the twin that sits at the claimed name.
        FreedesktopTrash().removeLeftovers();
        EXPECT_EQ(snapshot(trashed), whole);
        // A missing note is compared as empty text, so its loss shows as a failed expectation and
        // not as an error in reading.
        EXPECT_EQ(Files::exists(note) ? Files::read(note) : "", twinNote);
        EXPECT_EQ(snapshot(item), whole);
        EXPECT_THAT(namesIn(journals), testing::IsEmpty());
        EXPECT_THAT(workFilesBelow(root) + workFilesBelow(folder), testing::IsEmpty());
    }
}

} // namespace
} // namespace wexla::test
