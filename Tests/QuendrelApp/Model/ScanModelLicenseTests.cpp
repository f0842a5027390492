/*
 * Covers licence notes typed by the user and licence lists imported from CSV. Notes are split
 * between the data file and the keychain, so locking the keychain makes secrets unreadable or a
 * save fail. Imports finish later and answer through a callback whose results the fixture
 * collects, so tests call settle() before reading them. After a failure the stored licences must
 * be the same as before.
 */
#include "Helpers/Model/ModelHarness.h"

#include <random>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

namespace wexla::test {
namespace {

class LicenseTest : public ModelTest {
protected:
    LicenseTest()
    {
        setScanned({echo, verb});
        scan();
    }

    /// Starts the import of a list with one licence for the product; `summary` follows.
    void startImport(const QByteArray& productName)
    {
        const QByteArray csv = "Licenses\nProduct Name,Publisher Name\n" + productName + ",Acme\n";
        startImportOf(writeFile(scratchPath("ilok.csv"), csv));
    }

    void startImportOf(const QString& path)
    {
        // Cleared for each import, so a match on exactly one element also shows that the callback
        // ran once.
        summaries.clear();
        model().importILokCSV(path, &screen, [this](const auto& summary) { summaries.push_back(summary); });
    }

    const Plugin echo = makePlugin("Écho");
    const Plugin verb = makePlugin("Verb");
    const LicenseEntry note{.pluginKey = "acme|verb", .serial = "SN-1", .iLokAccount = "me"};
    QObject screen;
    std::vector<std::optional<ILokImportSummary>> summaries;
};

} // namespace

// The note is stored under the product key, so one saved for the default format is found for the
// AU. Clearing the serial is saved as such, removal leaves no secrets in the keychain, and none of
// this can be undone from the menu.
TEST_F(LicenseTest, ANoteBelongsToTheProductAndItsSerialCanBeCleared)
{
    EXPECT_TRUE(model().saveLicense(note, verb));
    restart();
    EXPECT_EQ(model().licenseEntry(makePlugin("Verb", "Acme", PluginFormat::au)), note);

    LicenseEntry cleared = note;
    cleared.serial.reset();
    EXPECT_TRUE(model().saveLicense(cleared, verb));
    EXPECT_EQ(store().load().licenses.value("acme|verb"), cleared);

    EXPECT_TRUE(model().removeLicense(verb));
    EXPECT_EQ(model().licenseEntry(verb), std::nullopt);
    EXPECT_THAT(keychain->secrets(), IsEmpty());
    EXPECT_FALSE(model().undoManager()->canUndo());
}

// A serial that could not be read differs from one the user cleared: saving the edited note must
// keep the stored "SN-1", whereas the test before this one erases it on purpose.
TEST_F(LicenseTest, ANoteShownWithoutItsSecretsKeepsThemWhenSaved)
{
    model().saveLicense(note, verb);
    keychain->lock();
    restart();
    LicenseEntry edited = model().licenseEntry(verb).value();
    EXPECT_EQ(edited.serial, std::nullopt);
    edited.notes = "Bought in May";
    EXPECT_FALSE(model().saveLicense(edited, verb));
    EXPECT_THAT(model().lastError(), Optional(HasText("Couldn't save the license for “Verb”.\n")));

    keychain->unlock();
    // An unrelated save in between must not turn the unseen serial into a cleared one.
    model().setStarred({verb}, true);
    EXPECT_TRUE(model().saveLicense(edited, verb));

    LicenseEntry expected = note;
    expected.notes = edited.notes;
    EXPECT_EQ(model().licenseEntry(verb), expected);
    EXPECT_EQ(store().load().licenses, model().licenses());
}

// In Latin-1 the É is a single byte that is not valid UTF-8 in front of "c", so the match depends
// on a second way of decoding. The star is set while the import is pending, and neither may
// overwrite the other.
TEST_F(LicenseTest, AnImportReadsLatin1AndKeepsWhatWasSavedMeanwhile)
{
    startImport(QString("Écho").toLatin1());
    model().setStarred({verb}, true);
    settle();

    EXPECT_EQ(summaries.at(0).value().matchedRows, 1);
    EXPECT_THAT(model().iLokRecords(echo), SizeIs(1));
    EXPECT_EQ(store().load().iLokLicenses, model().iLokLicenses());
    EXPECT_THAT(store().load().starred, ElementsAre("acme|verb"));

    model().hideVendorKey("acme", "Hide");
    EXPECT_THAT(model().visibleILokLicenses(), IsEmpty());
    // With Écho no longer installed its licence shows again, although the vendor is still hidden.
    setScanned({verb});
    scan();
    EXPECT_THAT(model().visibleILokLicenses(), SizeIs(1));
}

// The four imports share one path, so each call has to take the file's content before the next one
// overwrites it. The two exact names become licences and the two "Pro" names become pending
// suggestions.
TEST_F(LicenseTest, ImportsThatOverlapKeepEachOthersRows)
{
    for (const char* product : {"Verb", "Écho", "Verb Pro", "Écho Pro"})
        startImport(product);
    settle();

    EXPECT_THAT(store().load().iLokLicenses, SizeIs(2));
    EXPECT_THAT(store().load().pendingILokSuggestions, SizeIs(2));
}

TEST_F(LicenseTest, AnImportThatCannotStartChangesNothing)
{
    startImport("Verb");
    settle();
    const auto earlier = model().iLokLicenses();

    startImportOf(scratchPath("missing.csv"));
    settle();
    EXPECT_THAT(summaries, ElementsAre(std::nullopt));
    EXPECT_EQ(model().lastError(), "Couldn't read missing.csv.");

    keychain->lock();
    startImport("Écho");
    // The keychain is locked just for the call itself, so the failing save has to be tried before
    // importILokCSV returns.
    keychain->unlock();
    settle();
    EXPECT_THAT(summaries, ElementsAre(std::nullopt));
    EXPECT_THAT(model().lastError(), Optional(HasText("Couldn't import the iLok license CSV.\n")));
    EXPECT_EQ(store().load().iLokLicenses, earlier);
}

TEST_F(LicenseTest, AFileThatIsNoLicenseListIsRefusedAndChangesNothing)
{
    // Starts from a list that was imported, so losing it would show in the comparisons below.
    startImport("Verb");
    settle();
    const UserData earlier = store().load();

    // The default seed yields the same noise in each run, so a failure can be repeated.
    std::minstd_rand random;
    QByteArray noise(30'000, '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    const struct {
        QString name;
        QByteArray bytes;
    } refused[] = {
        {"empty.csv", ""},
        {"noise.csv", noise},
        {"untitled.csv", "Product Name,Publisher Name\nVerb,Acme\n"},
    };
    for (const auto& [name, bytes] : refused) {
        startImportOf(writeFile(scratchPath(name), bytes));
        settle();
        EXPECT_THAT(summaries, ElementsAre(std::nullopt)) << name;
        EXPECT_EQ(model().lastError(), "Couldn't import " + name
                                           + ".\nThis file is not an iLok license list exported from "
                                             "iLok License Manager.");
        EXPECT_EQ(store().load(), earlier) << name;
        EXPECT_EQ(model().iLokLicenses(), earlier.iLokLicenses) << name;
    }
}

// Missing columns are accepted as long as the title line is there. A row without a product name is
// not counted, so the third list has 0 rows. Lists without rows do not erase what was imported
// before, which is why Verb still has its one record at the end.
TEST_F(LicenseTest, AnExportWithoutRowsOrWithoutSomeColumnsIsImported)
{
    const struct {
        const char* csv;
        qsizetype rows;
    } exports[] = {
        {"Licenses\nProduct Name,Publisher Name,License Status\n", 0},
        {"Licenses\nProduct Name\nVerb\n", 1},
        {"Licenses\nPublisher Name,Activations\nAcme,1\n", 0},
    };
    for (const auto& [csv, rows] : exports) {
        startImportOf(writeFile(scratchPath("ilok.csv"), csv));
        settle();
        // An assertion, because the next line reads the first summary.
        ASSERT_THAT(summaries, ElementsAre(testing::Ne(std::nullopt))) << csv;
        EXPECT_EQ(summaries[0]->totalRows, rows) << csv;
    }
    EXPECT_THAT(model().iLokRecords(verb), SizeIs(1));
    EXPECT_EQ(model().lastError(), std::nullopt);
}

} // namespace wexla::test
