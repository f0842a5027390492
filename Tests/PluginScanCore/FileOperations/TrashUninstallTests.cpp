#include "Helpers/Disks.h"
#include "Helpers/Plugins.h"
#include "Helpers/Testing.h"
#include "Platform/Linux/PkexecMove.h"
#include "Platform/Locations.h"
#include "PluginScanCore/FileOperations/TrashUninstall.h"
#include "PluginScanCore/Scanners/PluginScanner.h"
#include "Support/Collections.h"
#include "Support/FileTree.h"
#include "Support/Files.h"
#include "Support/Paths.h"

namespace wexla::test {
namespace {

using Kind = TrashUninstallError::Kind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const Date noon = Date::fromIso8601("2025-03-01T12:00:00Z").value();

Plugin installed(const QString& name, InstallScope scope = InstallScope::user)
{
    Plugin plugin = makePlugin(name);
    plugin.path = writeBundle(pluginFolder(PluginFormat::vst3, scope) + '/' + name + ".vst3");
    return plugin;
}

/// With the real Trash of the scratch home.
class Uninstall : public testing::Test {
protected:
    std::optional<Kind> trashError(const Plugin& plugin) const
    {
        return thrownKind<TrashUninstallError>([&] { uninstall.moveToTrash(plugin, noon); });
    }

    std::optional<Kind> restoreError(const TrashRecord& record) const
    {
        return thrownKind<TrashUninstallError>([&] { uninstall.restore(record); });
    }

    const QString trashItems = Locations::inHome(".local/share/Trash/files");
    const QString trashNotes = Locations::inHome(".local/share/Trash/info");
    const TrashUninstall uninstall{
        {PluginOperationScope::standardDirectories(), FreedesktopTrash().folders()},
        std::make_shared<FreedesktopTrash>(),
        std::make_shared<PkexecMove>()};
};

TEST_F(Uninstall, SendsABundleToTheTrashAndBack)
{
    const Plugin plugin = installed("Vérb 100%");
    const auto whole = snapshot(plugin.path);

    const TrashRecord record = uninstall.moveToTrash(plugin, noon);
    EXPECT_EQ(record, (TrashRecord{record.id, plugin.productKey(), plugin.name, "VST3", "Acme", plugin.path,
                                   trashItems + "/Vérb 100%.vst3", "2025-03-01T12:00:00Z", false}));
    EXPECT_EQ(snapshot(record.trashPath), whole);
    EXPECT_THAT(
        Files::read(trashNotes + "/Vérb 100%.vst3.trashinfo").toStdString(),
        testing::MatchesRegex(
            "\\[Trash Info]\nPath=/.*/VST3/V%C3%A9rb%20100%25.vst3\nDeletionDate=[-0-9]{10}T[:0-9]{8}\n"));

    FileTree::remove(Paths::parent(plugin.path));
    uninstall.restore(record);
    EXPECT_EQ(snapshot(plugin.path), whole);
    EXPECT_THAT(namesIn(trashItems) + namesIn(trashNotes), IsEmpty());
    EXPECT_NE(uninstall.reTrash(record, noon).id, record.id);
}

TEST_F(Uninstall, OverwritesNothingAndSaysWhatIsGone)
{
    writeFile(trashItems + "/Verb.vst3", "has no note");
    writeFile(trashNotes + "/Verb 2.vst3.trashinfo", "has no item yet");
    const Plugin plugin = installed("Verb");
    const TrashRecord record = uninstall.moveToTrash(plugin, noon);
    EXPECT_EQ(record.trashPath, trashItems + "/Verb 3.vst3");
    EXPECT_EQ(trashError(plugin), Kind::sourceMissing);

    installed("Verb");
    EXPECT_EQ(restoreError(record), Kind::destinationExists);
    FileTree::remove(record.trashPath);
    EXPECT_EQ(restoreError(record), Kind::sourceMissing);
}

TEST_F(Uninstall, ShortensANameThatLeavesNoRoomForItsNoteOrANumber)
{
    const QString name = QString(82, u'音');
    const Plugin first = installed(name);
    const TrashRecord firstRecord = uninstall.moveToTrash(first, noon);
    const Plugin second = installed(name);
    const TrashRecord secondRecord = uninstall.moveToTrash(second, noon);
    EXPECT_EQ(firstRecord.trashPath, trashItems + '/' + QString(80, u'音') + ".vst3");
    EXPECT_EQ(secondRecord.trashPath, trashItems + '/' + QString(79, u'音') + " 2.vst3");

    uninstall.restore(firstRecord);
    EXPECT_EQ(snapshot(first.path), snapshot(secondRecord.trashPath));
    EXPECT_EQ(restoreError(secondRecord), Kind::destinationExists);
}

TEST_F(Uninstall, TakesWhatAScanFindsInEveryStandardFolderLinkedOrNot)
{
    makeLink(pluginFolder(PluginFormat::au), makeFolder(scratchPath("external/Units")));
    for (const PluginFormat format : allCases<PluginFormat>()) {
        for (const InstallScope scope : {InstallScope::user, InstallScope::system})
            install({.name = "Verb", .format = format, .scope = scope});
    }

    const std::vector<Plugin> plugins = PluginScanner::scanAll().plugins;
    EXPECT_THAT(plugins, SizeIs(9));
    for (const Plugin& plugin : plugins)
        EXPECT_NO_THROW(uninstall.restore(uninstall.moveToTrash(plugin, noon))) << plugin.path;
}

TEST_F(Uninstall, TakesOnlyWhatLiesDirectlyInAFolderOfItsFormat)
{
    const QString bundle = installed("Verb").path;
    const QString folder = Paths::parent(bundle);
    for (const QString& path : {QString(), folder, folder + "/.", folder + "/..", bundle + "/Contents",
                                writeFile(scratchPath("Verb.vst3"))}) {
        EXPECT_EQ(trashError({.path = path}), Kind::unsafePath) << path;
        EXPECT_EQ(uninstall.moveToTrashViaFinder({{.path = path}}, noon).failure.value().kind(),
                  Kind::unsafePath);
    }
    EXPECT_EQ(trashError({.format = PluginFormat::au, .path = bundle}), Kind::unsafePath);
}

TEST_F(Uninstall, LetsNoTamperedRecordLeadOutOfTheTrashOrThePluginFolders)
{
    const TrashRecord genuine = uninstall.moveToTrash(installed("Verb"), noon);
    const QString secret = writeFile(scratchPath("private/secret"));
    makeLink(trashItems + "/link", makeFolder(scratchPath("private/inner")));

    const std::pair<QString TrashRecord::*, QString> changes[] = {
        {&TrashRecord::trashPath, secret},
        {&TrashRecord::trashPath, trashItems},
        {&TrashRecord::trashPath, trashItems + "/link/../secret"},
        {&TrashRecord::originalPath, Locations::inHome(".profile")},
        {&TrashRecord::originalPath, Paths::parent(genuine.originalPath) + "/../Verb.vst3"},
        {&TrashRecord::format, "AU"},
        {&TrashRecord::format, "unknown"},
    };
    for (const auto& [field, value] : changes) {
        TrashRecord record = genuine;
        record.*field = value;
        EXPECT_EQ(restoreError(record), Kind::unsafePath) << value;
    }
    EXPECT_EQ(restoreError({.format = "VST3", .originalPath = genuine.originalPath}),
              Kind::trashNoResultingLocation);
}

TEST_F(Uninstall, OfOnePluginCoversItsOtherFormats)
{
    const Plugin verb = makePlugin("Verb");
    const Plugin verbUnit = makePlugin("Verb", "Acme", PluginFormat::au);
    const Plugin delay = makePlugin("Delay");
    EXPECT_THAT(TrashUninstall::uninstallCandidates({verb}, {verbUnit, delay, verb}),
                ElementsAre(verbUnit, verb));
    EXPECT_THAT(TrashUninstall::uninstallCandidates({verb, delay}, {verbUnit, delay, verb}),
                ElementsAre(verb, delay));
}

/// The system's folder is read-only, and only the `pkexec` on the test's PATH opens it.
class AuthorisedUninstall : public Uninstall {
protected:
    void SetUp() override
    {
        qputenv("PATH", makeFolder(scratchPath("bin")).toUtf8());
        ::chmod(qUtf8Printable(systemFolder), 0555);
    }

    void TearDown() override
    {
        qputenv("PATH", m_path);
        FileTree::remove(Locations::inSystem("/Library"));
    }

    static void pkexecDoes(const QByteArray& script)
    {
        const QByteArray prologue = "#!/bin/sh\nPATH=/usr/bin:/bin\nshift\necho asked >> \"$HOME/prompts\"\n";
        ::chmod(qUtf8Printable(writeFile(scratchPath("bin/pkexec"), prologue + script)), 0755);
    }

    static void pkexecAllows(const QByteArray& command = "\"$@\"")
    {
        pkexecDoes("cd \"$QUENDREL_SYSTEM_ROOT/Library/Audio/Plug-Ins\"\nchmod u+w . *\n" + command
                   + "\nstatus=$?\nchmod u-w . *\nexit $status\n");
    }

    static qsizetype prompts() { return Files::read(Locations::inHome("prompts")).count('\n'); }

    const Plugin verb = installed("Verb", InstallScope::system);
    const Plugin hostile = installed("-t \"$(touch pwned)\"; '\n*", InstallScope::system);
    const QString systemFolder = Paths::parent(verb.path);
    const QMap<QString, QByteArray> whole = snapshot(verb.path);

private:
    QByteArray m_path = qgetenv("PATH");
};

TEST_F(AuthorisedUninstall, MovesWhatTheUserMayNotWithOneQuestionAndPutsItBack)
{
    pkexecAllows();
    asOrdinaryUser([&] {
        EXPECT_EQ(trashError(verb), Kind::permissionDenied);
        EXPECT_THAT(namesIn(trashNotes), IsEmpty());

        const TrashBatch batch = uninstall.moveToTrashViaFinder({verb, hostile, verb}, noon);
        EXPECT_FALSE(batch.failure);
        ASSERT_THAT(mapped<QStringList>(batch.records, &TrashRecord::originalPath),
                    ElementsAre(verb.path, hostile.path));
        EXPECT_EQ(prompts(), 1);
        EXPECT_THAT(namesIn(systemFolder), IsEmpty());
        EXPECT_THAT(namesIn(trashNotes), SizeIs(2));

        ::chmod(qUtf8Printable(Paths::parent(systemFolder)), 0755);
        FileTree::remove(systemFolder);
        ::chmod(qUtf8Printable(Paths::parent(systemFolder)), 0555);
        for (const TrashRecord& record : batch.records) {
            EXPECT_TRUE(record.finderMediated);
            uninstall.restore(record);
            EXPECT_EQ(snapshot(record.originalPath), whole);
        }
        EXPECT_THAT(namesIn(trashItems) + namesIn(trashNotes), IsEmpty());
    });
}

TEST_F(AuthorisedUninstall, FindsAFreeNameInTheTrash)
{
    pkexecAllows();
    asOrdinaryUser([&] {
        const TrashRecord namesake = uninstall.moveToTrash(installed("Verb"), noon);
        const TrashRecord record = uninstall.moveToTrashViaFinder({verb}, noon).records.at(0);
        EXPECT_EQ(record.trashPath, trashItems + "/Verb 2.vst3");
        EXPECT_EQ(snapshot(record.trashPath), whole);
        EXPECT_EQ(snapshot(namesake.trashPath), whole);
    });
}

TEST_F(AuthorisedUninstall, RecordsWhatMovedBeforeItFailed)
{
    pkexecAllows(R"("$1" "$2" "$3" "$4" "$5" "$6"; echo "No space left" >&2; false)");
    asOrdinaryUser([&] {
        const TrashBatch batch = uninstall.moveToTrashViaFinder({verb, hostile}, noon);
        EXPECT_THAT(mapped<QStringList>(batch.records, &TrashRecord::name), ElementsAre("Verb"));
        EXPECT_EQ(errorDescription(batch.failure.value()), "No space left");
        EXPECT_THAT(namesIn(trashNotes), ElementsAre("Verb.vst3.trashinfo"));
    });
}

TEST_F(AuthorisedUninstall, TellsARefusalFromAFailureAndBelievesOnlyTheDisk)
{
    const std::tuple<QByteArray, Kind, Kind> cases[] = {
        {"echo 'Not authorized' >&2; exit 127", Kind::automationDenied, Kind::automationDenied},
        {"exit 126", Kind::automationDeniedNoMessage, Kind::automationDeniedNoMessage},
        {"echo 'Read-only volume' >&2; exit 1", Kind::trash, Kind::trash},
        {"kill -9 $$", Kind::finderFailedNoMessage, Kind::finderFailedNoMessage},
        {"exit 0", Kind::finderFailedNoMessage, Kind::restoreDidNotLand},
    };
    const TrashRecord trashed{.format = "VST3",
                              .originalPath = systemFolder + "/Delay.vst3",
                              .trashPath = writeBundle(trashItems + "/Delay.vst3")};

    asOrdinaryUser([&] {
        EXPECT_EQ(restoreError(trashed), Kind::automationDeniedNoMessage) << "without pkexec";
        for (const auto& [script, whenTrashing, whenRestoring] : cases) {
            SCOPED_TRACE(script.toStdString());
            pkexecDoes(script);
            const TrashBatch batch = uninstall.moveToTrashViaFinder({verb}, noon);
            EXPECT_THAT(batch.records, IsEmpty());
            EXPECT_EQ(batch.failure.value().kind(), whenTrashing);
            EXPECT_EQ(restoreError(trashed), whenRestoring);
        }
        EXPECT_THAT(namesIn(trashNotes), IsEmpty());
    });
}

TEST_F(AuthorisedUninstall, IsNotTriedForErrorsOtherThanPermission)
{
    pkexecAllows();
    const Plugin plugin = installed("Delay");
    const TrashRecord record = uninstall.moveToTrash(plugin, noon);

    FileTree::remove(Paths::parent(plugin.path));
    writeFile(Paths::parent(plugin.path));
    EXPECT_EQ(restoreError(record), Kind::move);

    FileTree::remove(trashNotes);
    writeFile(trashNotes);
    EXPECT_EQ(trashError(verb), Kind::trash);
    EXPECT_FALSE(Files::exists(Locations::inHome("prompts")));
}

} // namespace
} // namespace wexla::test
