/*
 * Checks the two licence screens: the vault list, filled from a CSV file, and the section that
 * shows and edits the licence of one plug-in. Both work on the model in the harness, so what one
 * stores the other shows. The fixture scans two products before a screen is opened, because
 * imported rows are matched against installed ones. Fakes for the file panel, owner
 * authentication, clipboard and keychain supply the answers, and a test sets them before the click
 * that uses them.
 */
#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Vault/LicenseSection.h"
#include "QuendrelApp/Vault/LicenseVaultView.h"

#include <QComboBox>

namespace wexla::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Answer = FakeOwnerAuthentication::Answer;

// A title line stands before the column names and must be skipped. Beta fills almost all columns,
// alpha only the first two, and Glacier is not installed, so it cannot be matched.
constexpr auto licenceList =
    "Licenses\n"
    "Product Name,Publisher Name,Expiration Date,Deposit Date,License Status,Activation Location,Activations\n"
    "Beta,Acme,2024-03-01,2023-01-14,Expired,Laptop,0 of 1 activation used\n"
    "alpha,Acme,,,,,\n"
    "Glacier,Northlight,,,Active,,\n";

// view is a plain QWidget because it holds either screen; a test that needs the real type casts to
// the one it opened last.
class LicenseScreenTest : public ScreenTest {
protected:
    LicenseScreenTest()
    {
        app.setScanned({alpha, beta});
        app.scan();
    }

    void openList() { view = &show(new LicenseVaultView(app.model(), screenServices)); }
    void openSection(const Plugin& plugin)
    {
        view = &show(new LicenseSection(plugin, app.model(), screenServices), {280, 500});
    }

    void importCSV(const QString& path)
    {
        // The answer is in place before the click, which asks for the file. The import then has to
        // settle before its result is read.
        panels.answer = path;
        click(*view, "importLicenses");
        app.settle();
    }

    static QString csv(const QByteArray& contents) { return writeFile(scratchPath("list.csv"), contents); }
    RowList& list() { return find<RowList>(*view, "licenseList"); }

    const Plugin alpha = makePlugin("alpha");
    const Plugin beta = makePlugin("Beta");
    ModelHarness app;
    QWidget* view = nullptr;
};

TEST_F(LicenseScreenTest, AnImportFillsTheListAndReportsWhatDidNotMatch)
{
    openList();
    EXPECT_THAT(visibleTexts(*view), Contains("No licenses imported yet"));
    importCSV(csv(licenceList));

    // alpha comes first although the file lists Beta first and a comparison by case would put B
    // ahead of a.
    EXPECT_THAT(rowIDs(list()), ElementsAre(alpha.productKey(), beta.productKey()));
    EXPECT_EQ(rowText(list(), alpha.productKey()), "alpha, Acme, 1, —");
    // The file says "0 of 1 activation used" and the row "activations", so the text is put
    // together anew and not copied.
    EXPECT_EQ(
        rowText(list(), beta.productKey()),
        "Beta, Acme, 1, Expired, exp 2024-03-01, deposited 2023-01-14, 0 of 1 activations used, Laptop");
    // Of three data rows two match and one does not; the title and column lines count as neither.
    EXPECT_THAT(visibleTexts(*view), IsSupersetOf({"Imported 2 license row(s) — 2 product(s) matched",
                                                   "1 unmatched row(s) — not linked to an installed product",
                                                   "2 product(s) licensed"}));
    EXPECT_FALSE(isShown(*view, "unmatchedSamples"));
    click(*view, "showUnmatched");
    EXPECT_THAT(visibleTexts(*view), Contains("Glacier"));

    click(*view, "dismissBanner");
    EXPECT_FALSE(isShown(*view, "importBanner"));
    // The names were unfolded before the banner was dismissed, and the next banner must come up
    // unfolded too.
    importCSV(csv(licenceList));
    EXPECT_TRUE(isShown(*view, "unmatchedSamples"));

    openSection(beta);
    EXPECT_THAT(visibleTexts(*view), IsSupersetOf({"OWNED (iLok CSV)", "Expired, exp 2024-03-01", "Laptop"}));
}

TEST_F(LicenseScreenTest, AnotherKindOfFileOrAnUnreadableOneTakesTheBannerAway)
{
    openList();
    // One file is readable but has other columns, and the other does not exist. Both must end in
    // the same state.
    for (const QString& path : {writeFile(scratchPath("other.csv"), "a,b\n1,2\n"), scratchPath("gone.csv")}) {
        // A good import first, so that there is a banner for the failure to take away.
        importCSV(csv(licenceList));
        ASSERT_TRUE(isShown(*view, "importBanner"));

        panels.answer = path;
        // Clicked directly and not through importCSV(), which would settle at once and leave no
        // chance to see the buttons disabled while the import runs.
        find<Button>(*view, "importLicenses").click();
        EXPECT_THAT(view->findChildren<Button*>("importLicenses"),
                    testing::Each(testing::Property(&Button::isEnabled, false)));
        app.settle();
        EXPECT_FALSE(isShown(*view, "importBanner")) << path;
        EXPECT_TRUE(find(*view, "importLicenses").isEnabled());
        EXPECT_THAT(app.model().lastError(), testing::Optional(HasText("Couldn't "))) << path;
    }
}

TEST_F(LicenseScreenTest, OnlyAnInstalledProductCanBeSelected)
{
    openList();
    importCSV(csv(licenceList));
    // The second scan no longer finds Beta, but its licence stays in the list.
    app.setScanned({alpha});
    app.scan();

    QStringList selected;
    QObject::connect(static_cast<LicenseVaultView*>(view), &LicenseVaultView::pluginSelected,
                     [&](const QString& id) { selected << id; });
    // Beta is clicked first: had it sent a signal, its id would stand before alpha's.
    clickRow(list(), beta.productKey());
    clickRow(list(), alpha.productKey());
    EXPECT_THAT(selected, ElementsAre(alpha.id()));
    EXPECT_TRUE(rowText(list(), beta.productKey()).startsWith("Beta, Acme, Not currently installed"));
}

TEST_F(LicenseScreenTest, OnlyProtectionOutsideAAXSuggestsAMissingLicence)
{
    Plugin plugin = alpha;
    plugin.isProtected = true;
    openSection(plugin);
    EXPECT_THAT(visibleTexts(*view), Contains("Likely needs a license — not recorded yet"));
    // The same protected plug-in as AAX must lose the hint, and setPlugin() has to refresh the
    // open section. The full list of texts below proves that the hint is gone, not merely joined
    // by another line.
    plugin.format = PluginFormat::aax;
    static_cast<LicenseSection*>(view)->setPlugin(plugin);
    EXPECT_THAT(visibleTexts(*view), testing::UnorderedElementsAre("LICENSE", "Add", "No license tracked"));
}

TEST_F(LicenseScreenTest, ASavedSerialIsShownAndEditedOnlyByTheOwner)
{
    openSection(alpha);
    click(*view, "editLicense");
    // There is no licence yet, so there is nothing to remove.
    EXPECT_FALSE(isShown(*view, "removeLicense"));
    typeText(*view, "licenseSerial", "AAAA-1111");
    click(*view, "saveLicense");
    // Entering a new serial reveals nothing, so the owner is not asked.
    EXPECT_THAT(authentication.reasons, IsEmpty());
    // The type was not touched: iLok is what the editor offers for a new licence.
    EXPECT_EQ(app.model().licenseEntry(alpha),
              (LicenseEntry{.pluginKey = alpha.productKey(), .licenseType = "iLok", .serial = "AAAA-1111"}));

    authentication.answer = Answer::refuse;
    // A refusal must stop both ways to the serial, showing it and opening the editor that would
    // display it.
    click(*view, "showSerial");
    click(*view, "editLicense");
    EXPECT_FALSE(isShown(*view, "licenseEditor"));
    EXPECT_THAT(visibleTexts(*view), Contains("••••"));

    authentication.answer = Answer::grant;
    click(*view, "editLicense");
    EXPECT_EQ(find<QLineEdit>(*view, "licenseSerial").text(), "AAAA-1111");
    click(*view, "cancelLicense");
    // Permission to edit does not unmask the serial in the section, so it cannot be copied after
    // Cancel.
    EXPECT_FALSE(isShown(*view, "copySerial"));

    click(*view, "showSerial");
    click(*view, "copySerial");
    EXPECT_EQ(clipboard.text, "AAAA-1111");
    // The serial is already on show, so the editor opens and the licence can be removed although
    // the owner would now be refused.
    authentication.answer = Answer::refuse;
    click(*view, "editLicense");
    click(*view, "removeLicense");
    EXPECT_THAT(visibleTexts(*view), Contains("No license tracked"));
}

TEST_F(LicenseScreenTest, TheEditorOutlastsAFailedSaveAndKeepsWhatWasNotTouched)
{
    // The type is not among the editor's choices, so the box selects nothing, and the line break
    // is one that a text field could rewrite. Both must survive a save that changes only the
    // serial.
    LicenseEntry note{.pluginKey = alpha.productKey(), .licenseType = "dongle", .notes = "one\r\ntwo"};
    app.model().saveLicense(note, alpha);
    openSection(alpha);
    click(*view, "editLicense");
    EXPECT_EQ(find<QComboBox>(*view, "licenseType").currentIndex(), -1);
    typeText(*view, "licenseSerial", "AAAA-1111");

    // The first save fails on the locked keychain. The editor has to stay open with the typed
    // serial, or the second click would have nothing to save.
    app.keychain->lock();
    click(*view, "saveLicense");
    app.keychain->unlock();
    click(*view, "saveLicense");

    note.serial = "AAAA-1111";
    // Read from the store and not from the model, which shows that the entry was written.
    EXPECT_EQ(app.store().load().licenses.value(alpha.productKey()), note);
    EXPECT_FALSE(isShown(*view, "licenseEditor"));
}

TEST_F(LicenseScreenTest, SaveStoresWhatTheEditorShowsEvenIfTheNoteWentMeanwhile)
{
    app.model().saveLicense({.pluginKey = alpha.productKey(), .licenseType = "serial", .serial = "AAAA-1111"},
                            alpha);
    openSection(alpha);
    click(*view, "editLicense");
    // Takes the entry away under the open editor. Save must write from the editor's own fields, so
    // the serial comes back.
    app.model().removeLicense(alpha);
    click(*view, "saveLicense");
    EXPECT_EQ(app.model().licenseEntry(alpha).value().serial, "AAAA-1111");
    // Closing the editor removes the focused field, so the focus must return to the button that
    // opened it.
    EXPECT_EQ(view->focusWidget(), &find(*view, "editLicense"));
}

} // namespace
} // namespace wexla::test
