/*
 * Checks the inspector by itself, without the window around it: a test hands it a focused plugin
 * and a selection, then reads which labels and buttons appear. The fixture publishes a catalog,
 * installs two products, one of them in two formats, and scans before the view is built. Clicks
 * reach the model, so their effect is looked for both in the view and in the model's stars, pins,
 * licences, unused records and errors.
 */
#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Library/DetailView.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextLayout>

namespace wexla::test {
namespace {

using enum PluginFormat;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Inspector : public ScreenTest, public ModelHarness {
protected:
    static constexpr QSize size{300, 1000};

    void SetUp() override
    {
        // For Comp this is an ordinary update, for Verb a new major version. The test of updates
        // needs both, since the filter for paid upgrades hides only the second kind.
        publishCatalog({{"Comp", "1.5.0"}, {"Verb", "2.0.0"}});
        install({.name = "Comp"});
        install({.name = "Comp", .format = au});
        install({.name = "Verb"});
        scan();
        view = &show(new DetailView(model(), screenServices), size);
    }

    // The first argument is the plugin shown in detail, the second the selection; here both are
    // the same single plugin.
    void inspect(const Plugin& plugin) { view->setPlugins(plugin, {plugin}); }

    void press(const QString& name)
    {
        click(*view, name);
        settle();
    }

    QString text(const QString& name) { return find<Label>(*view, name).text(); }
    // Joined into one string, so that a test can look for neighbouring texts or compare the block
    // as a whole.
    QString updateText() { return visibleTexts(find(*view, "updateBlock")).join('|'); }

    DetailView* view = nullptr;
};

TEST_F(Inspector, ChoosesItsFaceByTheSelection)
{
    // A selected plugin without a focused one is not enough to show details. With two selected,
    // the count takes their place even though one of them is focused.
    view->setPlugins(std::nullopt, {plugin("Verb")});
    EXPECT_THAT(visibleTexts(*view), ElementsAre("Select a plugin"));

    inspect(plugin("Comp", vst3));
    EXPECT_EQ(text("pluginName"), "Comp");
    EXPECT_EQ(find(*view, "formats").accessibleName(), "AU, VST3");

    view->setPlugins(plugin("Verb"), {plugin("Verb"), plugin("Comp")});
    EXPECT_EQ(text("selectedCount"), "2 selected");
    EXPECT_FALSE(isShown(*view, "pluginName"));
}

TEST_F(Inspector, ShowsWhatIsMissingAndOnlyTheRowsThatApply)
{
    Plugin old = makePlugin("Binaural Upmix");
    old.isDemo = true;
    // Two years and a day ago lies just beyond the limit. The second plugin below is dated two
    // days later, one day short of two years, so both sides of the limit are checked.
    old.installedAt = Date::fromDateTime(QDateTime::currentDateTime().addYears(-2).addDays(-1));
    inspect(old);
    EXPECT_TRUE(isShown(*view, "demo") && isShown(*view, "installedLongAgo"));
    EXPECT_EQ(find(*view, "immersiveRoles").accessibleName(), "binauralMonitor, upmix");

    // Only a name and a date are given: the missing version becomes a dash, the missing vendor
    // "Unknown", and without a path there is nothing to reveal.
    inspect({.name = "Bare", .installedAt = Date::fromDateTime(old.installedAt->dateTime().addDays(2))});
    for (const char* name : {"demo", "installedLongAgo", "immersiveRoles", "pluginVendor"})
        EXPECT_FALSE(isShown(*view, name)) << name;
    EXPECT_EQ(text("version"), "—");
    EXPECT_FALSE(find(*view, "reveal").isEnabled());
    EXPECT_THAT(visibleTexts(*view), Contains("Hide all from Unknown"));
}

TEST_F(Inspector, HostileNamesDoNotWidenIt)
{
    // 80 repeats of 13 characters make 1040, with tags, an ampersand and a %1 that could be
    // mistaken for markup, a shortcut key or a placeholder.
    const QString hostile = QString("<b>R&D %1</b>").repeated(80);
    Plugin odd = makePlugin(hostile, hostile, vst3, hostile);
    odd.path = hostile;
    odd.bundleIdentifier = hostile;

    inspect(odd);
    flushEvents();

    EXPECT_EQ(view->size(), size);
    // The view can keep its size while the widget inside its scroll area grows wider and scrolls
    // sideways, so that one is measured too.
    EXPECT_LE(view->findChild<QScrollArea*>()->widget()->width(), size.width());
}

TEST_F(Inspector, ABundleIdentifierBreaksOnlyAtItsDotsAndIsCopiedAsItStands)
{
    // The second identifier has hyphens, at which a text layout would also like to break.
    for (const QString identifier : {"com.northlightaudio.audiounit.ambisonicdecoder.ProfessionalEdition",
                                     "com.u-he.audio-unit.ambisonic-decoder.Pro-Edition"}) {
        Plugin plugin = makePlugin("Long");
        plugin.bundleIdentifier = identifier;
        inspect(plugin);
        flushEvents();

        auto& label = find<SelectableLabel>(*view, "bundleID");
        QStringList lines;
        for (QTextBlock block = label.document()->begin(); block.isValid(); block = block.next()) {
            for (int index = 0; index < block.layout()->lineCount(); ++index) {
                const QTextLine line = block.layout()->lineAt(index);
                // Takes the line as it was laid out, without two invisible characters: U+200B,
                // which allows a break, and U+2060, which forbids one.
                lines.append(block.text()
                                 .mid(line.textStart(), line.textLength())
                                 .remove(QChar(0x200B))
                                 .remove(QChar(0x2060)));
            }
        }
        // With a single line, the check of the line ends below would pass without looking at
        // anything.
        ASSERT_GT(lines.size(), 1) << identifier.toStdString();
        EXPECT_EQ(lines.join(""), identifier);
        for (const QString& line : lines.mid(0, lines.size() - 1))
            EXPECT_TRUE(line.endsWith('.')) << lines.join('|').toStdString();

        // The clipboard must get the bare identifier; an invisible character left in it would make
        // it differ from the real one.
        label.selectAll();
        label.copy();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), identifier);
    }
}

TEST_F(Inspector, ALicenceNoteOutranksTheScansEvidenceOfProtection)
{
    Plugin locked = makePlugin("Locked");
    locked.isProtected = true;
    // The flag on the plugin handed in does not count, as the evidence is taken from the model,
    // which has not scanned this plugin yet. After the scan it shows, until a saved licence note
    // takes precedence.
    inspect(locked);
    EXPECT_EQ(text("protection"), "None");

    setScanned({locked});
    scan();
    EXPECT_EQ(text("protection"), "iLok / PACE");

    LicenseEntry note;
    note.licenseType = "serial";
    model().saveLicense(note, locked);
    settle();
    EXPECT_EQ(text("protection"), "serial");
}

TEST_F(Inspector, TheLicenceBoxLastsAsLongAsItsProductIsShown)
{
    // Returns the box as a QPointer, which becomes null once the box is destroyed. A new box at
    // the same address can therefore not pass for the old one.
    const auto licenceBoxAfter = [this](const Plugin& shown) {
        inspect(shown);
        flushEvents();
        return QPointer(&find(*view, "licenseSection"));
    };

    const auto comp = licenceBoxAfter(plugin("Comp", vst3));
    EXPECT_EQ(licenceBoxAfter(plugin("Comp", au)), comp);
    const auto verb = licenceBoxAfter(plugin("Verb"));
    EXPECT_NE(verb, comp);
    // Showing nothing ends the life of the box, so even the same product gets a new one
    // afterwards.
    view->setPlugins(std::nullopt, {});
    EXPECT_NE(licenceBoxAfter(plugin("Verb")), verb);
}

TEST_F(Inspector, StarsAndPinsBelongToTheProduct)
{
    inspect(plugin("Comp", vst3));
    press("star");
    press("pin");

    // Set on the VST3 and read on the AU, the marks must be the same. Pressing the pin here takes
    // it off the product, not just off this format.
    inspect(plugin("Comp", au));
    EXPECT_EQ(find<Button>(*view, "star").spec().symbol, "star.fill");
    press("pin");
    EXPECT_THAT(model().pinned(), IsEmpty());
    EXPECT_EQ(find<Button>(*view, "pin").spec().symbol, "pin");
}

TEST_F(Inspector, AnUpdateCanBeSnoozedOrMarkedAndBroughtBack)
{
    model().checkUpdates();
    settle();
    inspect(plugin("Comp", vst3));
    // Kept for the end: once the snooze and the mark are both taken back, the block has to read
    // exactly as it did before.
    const QString offered = updateText();
    EXPECT_THAT(offered, HasText("Update available → 1.5.0, WEXLA catalog|Snooze this version"));

    press("snooze");
    EXPECT_THAT(updateText(), HasText("newer version than 1.5.0"));
    EXPECT_FALSE(isShown(*view, "markUpToDate"));
    press("unsnooze");
    press("markUpToDate");
    EXPECT_THAT(updateText(), HasText("Marked up to date by you"));
    EXPECT_FALSE(isShown(*view, "updateOffer"));
    press("unmark");
    EXPECT_EQ(updateText(), offered);

    inspect(plugin("Verb"));
    // The filter does not silently drop Verb's offer; the block says why it is hidden, and the
    // vendor's page can still be opened.
    model().setHidePaidUpgrades(true);
    settle();
    EXPECT_THAT(updateText(), HasText("(major version), Hidden by your Updates filter"));
    press("vendorUpdater");
    EXPECT_EQ(workspace.openedURLs.size(), 1);
}

TEST_F(Inspector, MovesThePluginThatTheQuestionNamed)
{
    inspect(plugin("Verb"));
    press("moveToUnused");
    click(sheet(), "cancel");
    EXPECT_THAT(model().unused(), IsEmpty());

    press("moveToUnused");
    // The selection changes while the question is open. Confirming must still move Verb, which it
    // named, and leave both formats of Comp installed.
    inspect(plugin("Comp"));
    click(sheet(), "confirm");
    settle();
    EXPECT_THAT(installedNames(), ElementsAre("Comp", "Comp"));
}

TEST_F(Inspector, TheQuestionNamesWhatElseIsInTheBundle)
{
    // One bundle with three components shows up as three plugins that can only move together. The
    // question names those that are not selected: Left and Right for Mid, just Right for Left and
    // Mid.
    install({.name = "Pack", .format = au, .components = {"Left", "Mid", "Right"}});
    scan();
    // Cancels after reading, so nothing moves and the next question starts from the same library.
    const auto question = [this](const QString& button) {
        press(button);
        const QString texts = visibleTexts(sheet()).join('|');
        click(sheet(), "cancel");
        return texts;
    };

    inspect(plugin("Mid"));
    EXPECT_THAT(question("moveToUnused"), HasText("move with it: Left, Right"));
    view->setPlugins(std::nullopt, {plugin("Left"), plugin("Mid")});
    EXPECT_THAT(question("batchUnused"), HasText("move with it: Right"));
    inspect(plugin("Verb"));
    EXPECT_THAT(question("moveToUnused"), testing::Not(HasText("move with it")));
}

TEST_F(Inspector, AMixedSelectionIsFirstStarredWhole)
{
    // Only one of the two products is starred, so the first press must star the rest and only the
    // second may clear the stars.
    model().setStarred({plugin("Comp")}, true);
    view->setPlugins(std::nullopt, model().plugins());

    EXPECT_EQ(find<Button>(*view, "batchStar").spec().symbol, "");
    press("batchStar");
    // Three plugins are selected, but the two formats of Comp share one star.
    EXPECT_EQ(model().starred().size(), 2);
    EXPECT_THAT(visibleTexts(*view), Contains("Unstar"));
    EXPECT_EQ(find<Button>(*view, "batchStar").spec().symbol, "");
    press("batchStar");
    EXPECT_THAT(model().starred(), IsEmpty());
}

TEST_F(Inspector, ABundleThatCannotBeMovedStaysSelected)
{
    // Kept from before the move, because its ID is still needed when the plugin has left the
    // library.
    const Plugin comp = plugin("Comp");
    // Deleted without a new scan, the bundle is still listed by the model, so it can be selected
    // and its move fails.
    QDir(plugin("Verb").path).removeRecursively();
    QSet<QString> moved;
    QObject::connect(view, &DetailView::moved, [&](const QSet<QString>& ids) { moved = ids; });
    view->setPlugins(std::nullopt, {comp, plugin("Verb")});

    press("batchUnused");
    click(sheet(), "confirm");
    settle();

    // The signal names only what was really moved, so its receiver can leave Verb in the
    // selection.
    EXPECT_THAT(moved, ElementsAre(comp.id()));
    EXPECT_THAT(model().lastError().value_or(""), HasText("Verb"));
}

} // namespace
} // namespace wexla::test
