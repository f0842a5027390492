/*
 * Drives the user's edits (stars, pins, hiding, snoozes and named lists) through the model and
 * compares three views of them: the model's own state, the state a fresh model reads from the same
 * store, and the undo menu. An edit returns true once it has changed and saved something. Later
 * tests cover edits without effect, a second instance writing to the same store, failed saves,
 * damaged data and a window that goes away.
 */
#include "Helpers/Model/ModelHarness.h"
#include "Support/Files.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::UnorderedElementsAre;

namespace wexla::test {
namespace {

// comp and verb are plain values that the fixture does not install, so the edits work on product
// keys such as "acme|comp".
class EditTest : public ModelTest {
protected:
    /// The user's marks and lists as a model shows them.
    static auto stateOf(const ScanModel& shown)
    {
        return std::tuple(shown.starred(), shown.pinned(), shown.hiddenVendors(), shown.hiddenProducts(),
                          shown.namedLists(), shown.snoozedUpdates(), shown.manualUpToDate());
    }

    // Builds a second model over the same services, so the comparison shows what was really saved
    // rather than what the first model remembers.
    auto stateOnDisk() { return stateOf(ScanModel(services())); }

    const Plugin comp = makePlugin("Comp");
    const Plugin verb = makePlugin("Verb");
};

} // namespace

// The edits run in sequence and build on each other, and each must change the state. For instance,
// the second product Hide adds just verb, and Show succeeds because comp is hidden even though the
// other key is not. Moving or dropping an entry can leave a later one without effect.
TEST_F(EditTest, EveryEditIsSavedAndCanBeUndoneAndRedoneByTurns)
{
    // Looked up when an edit runs, because no list exists until "New list" has been carried out.
    const auto listID = [&] { return model().namedLists().front().id; };
    const std::pair<QString, std::function<bool()>> edits[] = {
        {"Star",
         [&] {
             return model().setStarred({comp, verb}, true);
         }},
        {"Unstar", [&] { return model().setStarred({comp}, false); }},
        {"Pin to top", [&] { return model().setPinned(comp, true); }},
        {"Hide", [&] { return model().hideVendorKey("acme", "Hide"); }},
        {"Show", [&] { return model().unhideVendorKey("acme", "Show"); }},
        {"Hide", [&] { return model().hideProducts({comp}); }},
        {"Hide",
         [&] {
             return model().hideProducts({comp, verb});
         }},
        {"Show",
         [&] {
             return model().unhideProductKeys({comp.productKey(), "not|hidden"}, "Show");
         }},
        {"Snooze", [&] { return model().setSnoozed("acme|comp", "2.0", "Snooze"); }},
        {"Snooze", [&] { return model().setSnoozed("acme|comp", "3.0", "Snooze"); }},
        {"Mark", [&] { return model().setManualUpToDate("acme|comp", "1.0", "Mark"); }},
        {"New list", [&] { return model().createNamedList("Mix", {comp}).has_value(); }},
        {"Rename list", [&] { return model().renameNamedList(listID(), "Master"); }},
        {"Add to list",
         [&] {
             return model().addPluginsToList({comp, verb}, listID());
         }},
        {"Remove from list", [&] { return model().removeProductKeysFromList({"acme|verb"}, listID()); }},
        {"Delete list", [&] { return model().removeNamedList(listID(), true); }},
    };

    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        const auto before = stateOf(model());
        ASSERT_TRUE(edit());
        // Lets the edit finish before the next one, so that a single undo takes back this edit
        // alone.
        settle();
        const auto after = stateOf(model());
        EXPECT_NE(after, before);
        EXPECT_EQ(stateOnDisk(), after);
        EXPECT_EQ(model().undoMenuTitle(), "Undo " + name);

        // The second turn checks that a redo leaves an entry that can be undone again. The loop
        // ends on a redo, so the following edit starts from this one's result.
        for (int turn = 0; turn < 2; ++turn) {
            undo();
            EXPECT_EQ(stateOf(model()), before);
            EXPECT_EQ(stateOnDisk(), before);
            EXPECT_EQ(model().redoMenuTitle(), "Redo " + name);
            redo();
            EXPECT_EQ(stateOf(model()), after);
            EXPECT_EQ(stateOnDisk(), after);
            EXPECT_EQ(model().undoMenuTitle(), "Undo " + name);
        }
    }
    EXPECT_EQ(model().lastError(), std::nullopt);
}

// Names are trimmed, so " Mix\n" is stored as "Mix" and renaming it to "Mix " changes nothing. Two
// formats of Comp are one product and give one key. Each refused call returns false, leaves the
// file's bytes alone and adds no undo entry, so the menu still names the list's creation.
TEST_F(EditTest, AnEditThatChangesNothingSavesNothing)
{
    model().setStarred({comp}, true);
    const QString id =
        model().createNamedList(" Mix\n", {comp, makePlugin("Comp", "Acme", PluginFormat::au)}).value();
    EXPECT_EQ(model().namedList(id)->name, "Mix");
    EXPECT_THAT(model().namedList(id)->productKeys, ElementsAre("acme|comp"));
    const QByteArray saved = Files::read(store().path());

    EXPECT_FALSE(model().setStarred({comp}, true));
    EXPECT_FALSE(model().setStarred({}, true));
    EXPECT_FALSE(model().unhideVendorKey("acme", "Show"));
    EXPECT_FALSE(model().setSnoozed("acme|comp", std::nullopt, "Unsnooze"));
    EXPECT_FALSE(model().snoozeUpdate(comp));
    EXPECT_FALSE(model().createNamedList("  ", {}));
    EXPECT_FALSE(model().renameNamedList(id, "Mix "));
    EXPECT_FALSE(model().addPluginsToList({comp}, id));
    EXPECT_FALSE(model().addPluginsToList({verb}, "gone"));

    EXPECT_EQ(Files::read(store().path()), saved);
    EXPECT_EQ(model().undoMenuTitle(), "Undo New list");
    EXPECT_EQ(model().lastError(), std::nullopt);
}

// Counts products, not bundles: Comp is installed in two formats and counts once, Verb is not
// installed, which gives 1 of 2. An unknown list id yields the default value.
TEST_F(EditTest, AListCountsItsInstalledProducts)
{
    setScanned({comp, makePlugin("Comp", "Acme", PluginFormat::au)});
    scan();
    const QString id = model().createNamedList("Mix", {comp, verb}).value();

    EXPECT_EQ(model().namedListInstalledCount(id), (ScanModel::InstalledCount{1, 2}));
    EXPECT_EQ(model().namedListInstalledCount("gone"), ScanModel::InstalledCount{});
}

// Both models write to one store, so a save has to build on what is stored now and an undo has to
// reverse just its own change. Putting back a whole earlier state would lose the other instance's
// marks.
TEST_F(EditTest, AnotherInstancesEditsSurviveOursAndTheirUndo)
{
    const QString id = model().createNamedList("Mix", {}).value();
    settle();
    ScanModel other(services());
    other.setStarred({verb}, true);
    other.setPinned(verb, true);

    model().setStarred({comp}, true);
    model().setPinned(comp, true);
    // Falls between two edits of the first model, so the list's new product must survive both the
    // renaming and its undo.
    other.addPluginsToList({verb}, id);
    model().renameNamedList(id, "Master");
    EXPECT_THAT(store().load().starred, UnorderedElementsAre("acme|comp", "acme|verb"));
    // Nothing settles between the star, the pin and the renaming, so one undo takes back all
    // three.
    undo();

    const UserData data = store().load();
    EXPECT_THAT(data.starred, ElementsAre("acme|verb"));
    EXPECT_THAT(data.pinned, ElementsAre("acme|verb"));
    EXPECT_EQ(data.namedLists.front().name, "Mix");
    EXPECT_THAT(data.namedLists.front().productKeys, ElementsAre("acme|verb"));
}

// The locked keychain makes even the saving of a star fail. The star must then not show in the
// model either, and the menu keeps the pin saved before the lock.
TEST_F(EditTest, AFailedSaveIsReportedAndChangesNothing)
{
    model().setPinned(verb, true);
    keychain->lock();

    EXPECT_FALSE(model().setStarred({comp}, true));

    EXPECT_THAT(model().lastError(),
                Optional(HasText("Couldn't save the stars.\nRefusing to delete Keychain")));
    EXPECT_THAT(model().starred(), IsEmpty());
    EXPECT_EQ(model().undoMenuTitle(), "Undo Pin to top");
}

// The next edit finds the broken file, moves it aside and still succeeds on a new one. The
// licence's serial comes back from the keychain, while its notes were in the damaged file and are
// gone.
TEST_F(EditTest, ADataFileDamagedWhileRunningRaisesTheWarning)
{
    model().setStarred({verb}, true);
    model().saveLicense({.pluginKey = "acme|verb", .serial = "SN-1", .notes = "Lost"}, verb);
    EXPECT_FALSE(model().isStoreLoadWarningPresented());
    writeFile(store().path(), "{");

    EXPECT_TRUE(model().setPinned(comp, true));

    EXPECT_TRUE(model().isStoreLoadWarningPresented());
    const QString backup = model().storeLoadStatus().recoveryPath.value();
    EXPECT_EQ(Files::read(backup), "{");
    EXPECT_THAT(model().storeLoadWarningText(), HasText("moved to:\n\n" + backup));
    EXPECT_EQ(stateOf(model()), stateOnDisk());
    EXPECT_EQ(model().licenseEntry(verb), (LicenseEntry{.pluginKey = "acme|verb", .serial = "SN-1"}));
}

TEST_F(EditTest, ADataFileThatCannotBeReadBlocksEveryEdit)
{
    // A folder at the data file's path cannot be read as a file, which stands in for data that
    // exists but is out of reach.
    makeFolder(store().path());
    EXPECT_TRUE(model().isStoreLoadWarningPresented());
    EXPECT_THAT(model().storeLoadWarningText(), HasText("changes are blocked"));
    // Dismissed first, so that the refused edit has to raise the warning again. The warning is the
    // whole report, as lastError stays empty.
    model().setStoreLoadWarningPresented(false);

    EXPECT_FALSE(model().setStarred({comp}, true));

    EXPECT_TRUE(model().isStoreLoadWarningPresented());
    EXPECT_EQ(model().lastError(), std::nullopt);
}

TEST_F(EditTest, EditsGoOnWithoutAWindowAndTheMenuFollowsTheWindow)
{
    auto window = std::make_unique<UndoManager>();
    model().setUndoManager(window.get());
    // Lets the announcement of the new undo manager pass before the observer is attached;
    // otherwise it would add an extra title.
    settle();
    QObject menu;
    QStringList titles;
    model().observe(Change::undo, &menu, [&] { titles += model().undoMenuTitle(); });

    model().setStarred({comp}, true);
    settle();
    // Destroys the undo manager while the model is still using it. The title falls back to "Undo",
    // and the star set afterwards is accepted without another change to the menu.
    window.reset();
    settle();
    EXPECT_TRUE(model().setStarred({verb}, true));
    settle();

    EXPECT_THAT(titles, ElementsAre("Undo Star", "Undo"));
}

} // namespace wexla::test
