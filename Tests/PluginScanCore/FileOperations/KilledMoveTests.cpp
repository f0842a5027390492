#include "Helpers/Crashes.h"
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

#include <QJsonObject>

#include <iostream>
#include <random>

namespace wexla::test {
namespace {

/// Somewhere that a process moves an item to and back from until it is killed.
struct Keeper {
    std::function<void()> moveAwayAndBack;
    /// The paths of the items that it keeps, read as the next start reads them.
    std::function<QStringList()> listed;
    /// Where its hidden files could be.
    QStringList folders;
};

class KilledMove : public testing::Test {
protected:
    void SetUp() override
    {
        if (!m_otherVolume.isAvailable())
            GTEST_SKIP() << "This machine has no tmpfs beside the disk of the scratch folder.";
        qputenv("XDG_DATA_HOME", root.toUtf8());
        trash = std::make_unique<FreedesktopTrash>();
    }

    void startAfresh()
    {
        FileTree::remove(root);
        FileTree::remove(Paths::parent(item));
        writeBundle(item);
        // Large enough for a kill to fall into the copy between the two volumes.
        writeFile(item + "/Contents/Resources/Samples", QByteArray(4 * Files::mebibyte, 's'));
        whole = snapshot(item);
    }

    /// Kills the process at a random moment of its moves, starts the program again and looks at what
    /// is left.
    void killRepeatedly(const Keeper& keeper, const char* what, int runs)
    {
        startAfresh();
        const auto roundTrip = durationOf(keeper.moveAwayAndBack);
        std::mt19937 random(19);
        std::uniform_int_distribution<std::int64_t> moment(0, roundTrip.count());

        int run = 0;
        int leftBehind = 0;
        int leftAfterStart = 0;
        while (++run <= runs && !HasFailure()) {
            SCOPED_TRACE("run " + std::to_string(run));
            startAfresh();
            killWhileRepeating(std::chrono::microseconds(moment(random)), keeper.moveAwayAndBack);
            const QStringList workFiles = workFilesIn(keeper);
            leftBehind += workFiles.isEmpty() ? 0 : 1;

            CrashLeftovers::remove(PluginStore({.keychainBackend = std::make_shared<FakeKeychain>()}),
                                   *trash);
            const QStringList remaining = workFilesIn(keeper);
            leftAfterStart += remaining.isEmpty() ? 0 : 1;
            EXPECT_THAT(remaining, testing::IsEmpty()) << workFiles.join('\n').toStdString();
            expectWholeInOnePlace(keeper);
        }
        std::cout << what << ": " << run - 1 << " processes killed; hidden work files were left by "
                  << leftBehind << " before the next start and by " << leftAfterStart << " after it"
                  << std::endl;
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
        if (Files::exists(item, Links::noFollow))
            places.append(item);
        ASSERT_THAT(places, testing::SizeIs(1));
        EXPECT_EQ(snapshot(places.first()), whole);
    }

    OtherVolume m_otherVolume;
    LogCapture m_log;
    const QString root = m_otherVolume.path("kept");
    const QString item = scratchPath("installed/Verb.vst3");
    QMap<QString, QByteArray> whole;
    std::unique_ptr<FreedesktopTrash> trash;
};

TEST_F(KilledMove, ToTheTrashAndBackLeavesTheBundleWholeInOnePlaceAndNothingHidden)
{
    const QString items = root + "/Trash/files";
    const Keeper keeper{
        [&] { trash->putBack(trash->put(item), item); },
        [&] {
            const QStringList names = namesIn(items);
            EXPECT_EQ(namesIn(root + "/Trash/info").size(), names.size());
            return mapped<QStringList>(names, [&](const QString& name) { return Paths::join(items, name); });
        },
        {root},
    };
    killRepeatedly(keeper, "Trash", 25);
}

TEST_F(KilledMove, ToTheUnusedFolderAndBackLeavesTheBundleWholeInOnePlaceAndNothingHidden)
{
    qputenv("QUENDREL_UNUSED", root.toUtf8());
    const Quarantine unused;
    const Keeper keeper{
        [&] { unused.restore(unused.moveToUnused({.name = "Verb", .path = item}, Date::now())); },
        [&] { return mapped<QStringList>(unused.load(), &QuarantineRecord::quarantinePath); },
        {root},
    };
    killRepeatedly(keeper, "Unused folder", 20);
}

TEST_F(KilledMove, IntoTheQuarantineAndBackLeavesTheInstallerWholeInOnePlaceAndNothingHidden)
{
    qputenv("QUENDREL_DOWNLOADS_QUARANTINE", root.toUtf8());
    const DownloadsCleaner cleaner(QStringList{Paths::parent(item)});
    const Keeper keeper{
        [&] {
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

TEST(TrashLeftovers, AMoveCutShortBetweenItsRenamesLosesTheCopyInTheTrashOnlyOnProofOfADuplicate)
{
    FreedesktopTrash trash;
    const QString item = writeBundle(scratchPath("installed/Verb.vst3"));
    const QMap<QString, QByteArray> whole = snapshot(item);
    const QString note = Locations::inHome(".local/share/Trash/info/Verb.vst3.trashinfo");
    for (const bool isPutBack : {false, true}) {
        for (const bool isDuplicate : {true, false}) {
            SCOPED_TRACE(std::string(isPutBack ? "back" : "away")
                         + (isDuplicate ? ", duplicate" : ", changed"));
            FileTree::remove(Locations::inHome(".local/share/Trash"));
            const QString trashed = trash.reserve(item);
            FileTree::copy(item, trashed);
            if (!isDuplicate)
                writeFile(trashed + "/Contents/Binary", "c0de");
            const QString journal = Locations::inSupportFolder("TrashMoves/" + newUuid() + ".json");
            const QJsonObject move = isPutBack ? QJsonObject{{"source", trashed}, {"destination", item}}
                                               : QJsonObject{{"source", item}, {"destination", trashed}};
            writeFile(journal, Json::serialize(move, JsonLayout::compact));

            trash.removeLeftovers();
            EXPECT_EQ(snapshot(item), whole);
            EXPECT_EQ(Files::exists(trashed), !isDuplicate);
            EXPECT_EQ(Files::exists(note), !isDuplicate);
            EXPECT_FALSE(Files::exists(journal));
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

} // namespace
} // namespace wexla::test
