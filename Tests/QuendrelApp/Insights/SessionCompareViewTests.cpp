/*
 * Drives the session comparison screen from outside: session files are written to a scratch
 * folder, then dropped or opened, and the table, the labels and the exported files are read back.
 * The fixture scans three stub plugins before it shows the screen, so a session is compared with a
 * known library. A read ends through the event loop, so its result may be looked at only after
 * settle(), which the drop helper calls itself. Tests that need another language or start
 * condition show a second view and point the shared pointer at it.
 */
#include "Helpers/Model/ModelHarness.h"
#include "Helpers/PDFText.h"
#include "Helpers/Screens/ScreenTest.h"
#include "Helpers/Sessions.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Insights/SessionCompareView.h"
#include "QuendrelApp/Insights/SessionTable.h"
#include "QuendrelApp/Model/Language/AppLanguage.h"
#include "Support/Collections.h"
#include "Support/Files.h"

#include <QHeaderView>
#include <QScopeGuard>

namespace wexla::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Column = SessionRow::Column;
using SessionCompare::Status;

class SessionCheck : public ScreenTest, public ModelHarness {
protected:
    void SetUp() override
    {
        // The result has to be set before scan(), and the scan comes before the view, so the view
        // starts with a finished library. Verb 9 is there in two formats, which is why its single
        // session row is later exported with the detail "AU, VST3".
        setScanned(
            {makePlugin("Verb 9"), makePlugin("Verb 9", "Acme", PluginFormat::au), makePlugin("Squeezer 2")});
        scan();
        view = &show(new SessionCompareView(model(), screenServices));
    }

    // The entries are chosen so that each status turns up: Verb 9 is installed, Squeezer 3 meets
    // only a Squeezer 2 and needs review, and the two 残響 entries have no counterpart. The numbers
    // are instances, one where none is given, so 2 + 1 + 3 + 1 makes the 7 of the summary line.
    static QString song()
    {
        return writeFile(scratchPath("Song.rpp"), reaperProject({{"Acme", "Verb 9", 2},
                                                                 {"Acme", "Squeezer 3"},
                                                                 {"=Evil", "残響 10", 3},
                                                                 {"Other", "残響 9"}}));
    }

    // Without settle() a caller would still see the state from before the drop.
    void drop(const QString& path)
    {
        dropFile(*view, path);
        settle();
    }

    // The names come in the order the rows have at the moment, so a test can check sorting through
    // them.
    QStringList names()
    {
        return mapped<QStringList>(find<SessionTable>(*view, "sessionTable").rows(), &SessionRow::name);
    }
    QString loadError() { return find<Label>(*view, "loadError").text(); }

    // The answer of the save panel must be in place before the menu item is chosen, because the
    // choice asks for it at once. The path is returned so that the call can be nested in the one
    // that reads the file.
    QString exportTo(const QString& path, const QString& item)
    {
        panels.answer = path;
        choose(*find<Button>(*view, "exportSession").menu(), item);
        return path;
    }

    // The drop, the names, the error text and the export all work on this view, so a test that
    // shows another one must assign it here.
    SessionCompareView* view = nullptr;
};

TEST_F(SessionCheck, ListsProblemsFirstAndKeepsTheUsersOrderThroughARescan)
{
    drop(song());
    // Missing comes first, then the one to review, then the installed one. The two missing names
    // stand 10 before 9 here, as in the file, whereas the sort by name below compares the numbers
    // by value and puts 9 before 10.
    EXPECT_THAT(names(), ElementsAre("残響 10", "残響 9", "Squeezer 3", "Verb 9"));
    EXPECT_THAT(visibleTexts(*view),
                testing::IsSupersetOf({"Song.rpp — REAPER (.rpp)",
                                       "1 installed, 2 missing, 1 need review, 4 plugin(s), 7 instance(s)"}));

    find<SessionTable>(*view, "sessionTable")
        .sortByColumn(int(SessionRow::Column::plugin), Qt::AscendingOrder);
    // The closed gate keeps the new scan unfinished, so that the waiting text and the disabled
    // export can be seen. As the library is empty afterwards, the four rows must all turn to
    // missing, while the sort by name chosen above stays.
    setScanned({});
    scanGate.close();
    model().scan();
    EXPECT_THAT(visibleTexts(*view), Contains("Waiting for the plugin scan to finish…"));
    EXPECT_FALSE(find(*view, "exportSession").isEnabled());
    scanGate.open();
    settle();

    EXPECT_THAT(names(), ElementsAre("Squeezer 3", "Verb 9", "残響 9", "残響 10"));
    EXPECT_THAT(visibleTexts(*view), Contains(HasText("0 installed, 4 missing")));
}

TEST_F(SessionCheck, LeavesTheArrowKeysAndSpaceTheirUsualMeaning)
{
    drop(song());
    auto& table = find<SessionTable>(*view, "sessionTable");
    table.setFocus();
    const QStringList before = names();

    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space})
        pressKey(*view, key);

    // The row order alone would not be enough: a changed sort indicator can leave the rows where
    // they are, so its column and direction are checked too.
    EXPECT_EQ(names(), before);
    EXPECT_EQ(table.header()->sortIndicatorSection(), int(SessionRow::Column::status));
    EXPECT_EQ(table.header()->sortIndicatorOrder(), Qt::AscendingOrder);
}

TEST_F(SessionCheck, OpensAFileOrAFolderAndSaysWhyAPlainFolderIsNoSession)
{
    panels.answer = makeFolder(scratchPath("Stems"));
    click(*view, "openSession");
    settle();

    ASSERT_EQ(panels.openPanels.size(), 1U);
    // One panel has to allow both, since some sessions are files and others are folders. The
    // chosen folder "Stems" has no extension, so the message quotes just the dot.
    EXPECT_EQ(panels.openPanels.back().choice, OpenPanel::Choice::fileOrFolder);
    EXPECT_THAT(loadError(), HasText("Unsupported file type “.” — supported: .ptx / .ptf / .cpr / .npr"));
}

TEST_F(SessionCheck, TakesSessionsThatAreFolders)
{
    // The extension is in capitals to show that its case does not matter.
    panels.answer = writeLogicPackage(scratchPath("Song.LOGICX"), {{"", "Verb 9"}});
    click(*view, "openSession");
    settle();
    EXPECT_THAT(names(), ElementsAre("Verb 9"));

    // A folder's path can end in a slash, and its kind must still be recognised. This session
    // gives no plugin names, so the row of the one before has to go, a note is shown and there is
    // nothing to export.
    drop(writeLunaBundle(scratchPath("Song.luna")) + '/');
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_TRUE(isShown(*view, "note"));
    EXPECT_FALSE(find(*view, "exportSession").isEnabled());
}

TEST_F(SessionCheck, SaysWhyASessionCannotBeShownUntilTheNextOneCan)
{
    // Each path fails in its own way: by its extension, by not existing, by being a pipe, as a
    // folder without the expected contents, or by contents that do not parse. The pipe must be
    // refused without waiting for someone to write to it. The extension is reported in lower case,
    // ".txt" for "notes.TXT".
    const std::pair<QString, QString> cases[] = {
        {writeFile(scratchPath("notes.TXT")), "Unsupported file type “.txt” — supported: .ptx / .ptf / .cpr"},
        {scratchPath("gone.rpp"), "Couldn't read the session file."},
        {makePipe(scratchPath("pipe.rpp")), "Couldn't read the session file."},
        {makeFolder(scratchPath("empty.logicx")), "Couldn't read the session bundle."},
        {makeFolder(scratchPath("empty.luna")), "Couldn't read the session bundle."},
        {writeFile(scratchPath("damaged.cpr"), "no project"), "Couldn't parse the session: This file is not"},
    };
    for (const auto& [path, message] : cases) {
        // A good session before each bad one shows two things: loading it clears the last message,
        // and the failure that follows takes the loaded session away again, so that the invitation
        // to check one is back.
        drop(song());
        EXPECT_FALSE(isShown(*view, "loadError"));

        drop(path);
        EXPECT_THAT(loadError(), HasText(message)) << path;
        EXPECT_THAT(visibleTexts(*view), Contains("Check a session against this Mac"));
    }

    // The name ends in .rpp, but a web address is no local file. It is refused at once, so no
    // settle() is needed before the message is read.
    dropURL(*view, QUrl("https://example.com/Song.rpp"));
    EXPECT_THAT(loadError(), HasText("That doesn't look like a session file"));
}

TEST_F(SessionCheck, DropsTheResultOfAReadThatWasOvertaken)
{
    // No event is delivered between the two, so the first result cannot arrive in time.
    auto& open = find<Button>(*view, "openSession");
    // The folder is chosen last, so its message has to win. If the first read were still applied,
    // the four names of song() would be in the table.
    for (const QString& path : {song(), makeFolder(scratchPath("Sessions"))}) {
        panels.answer = path;
        open.click();
    }
    settle();

    EXPECT_THAT(loadError(), HasText("Unsupported file type “.”"));
    EXPECT_THAT(names(), IsEmpty());
}

TEST_F(SessionCheck, OpensTheFixtureSession)
{
    // The variable must be set before the view is built; the one from SetUp() was made without it.
    // The guard unsets it even if the test leaves early, so that later tests in the process do not
    // start with a session.
    qputenv("WEXLA_MANAGER_FIXTURE_SESSION", song().toUtf8());
    const auto reset = qScopeGuard([] { qunsetenv("WEXLA_MANAGER_FIXTURE_SESSION"); });

    view = &show(new SessionCompareView(model(), screenServices));
    settle();

    EXPECT_EQ(names().size(), 4);
}

TEST_F(SessionCheck, ExportsTheTableAsItIsSorted)
{
    drop(writeFile(scratchPath("Song.rpp"), reaperProject({{"Acme", "Verb 9", 2}, {"=Evil", "残響", 3}})));

    // Missing sorts before installed, so the second entry of the project is written first. The
    // vendor "=Evil" gets an apostrophe in front, which keeps a spreadsheet from reading it as a
    // formula, and the detail is quoted because it holds a comma.
    EXPECT_EQ(Files::read(exportTo(scratchPath("out.csv"), "exportCSV")),
              "plugin,vendor,instances,status,reason,detail\n"
              "残響,'=Evil,3,Missing,No installed match by bundle ID or vendor + name,\n"
              "Verb 9,Acme,2,Installed,Matched in your library,\"AU, VST3\"\n");
    // Here "=Evil" stays as it is, since a page is only read. The heading adds up 2 + 3 instances,
    // and an entry without a detail gets no line for it.
    EXPECT_THAT(pdfPages(exportTo(scratchPath("out.pdf"), "exportPDF")).value(0),
                ElementsAre("WEXLA Manager — Session Compare", "2 plugins, 5 instances — REAPER (.rpp)",
                            "1. 残響", "[1] Vendor: =Evil", "[1] Instances: 3 | Status: Missing",
                            "[1] Reason: No installed match by bundle ID or vendor + name", "2. Verb 9",
                            "[2] Vendor: Acme", "[2] Instances: 2 | Status: Installed",
                            "[2] Reason: Matched in your library", "[2] Detail: AU, VST3"));
    EXPECT_EQ(model().lastError(), std::nullopt);

    // The folder in this path does not exist, so the file cannot be written, and the message names
    // the file without its folder.
    exportTo(scratchPath("no folder/out.pdf"), "exportPDF");
    EXPECT_THAT(model().lastError(), testing::Optional(HasText("Export failed for “out.pdf”")));
}

TEST_F(SessionCheck, APDFCutsAHugeNameWhileTheCSVKeepsItWhole)
{
    // Forty plugins with ordinary names give the page count to measure against: a single plugin
    // must need fewer pages, however long its name is.
    std::vector<UsedPlugin> project;
    for (int number = 1; number <= 40; ++number)
        project.push_back({"Vendor" + QString::number(number % 8), "Effect " + QString::number(number), 2});
    drop(writeFile(scratchPath("Project.rpp"), reaperProject(project)));
    const qsizetype projectPages = pdfPages(exportTo(scratchPath("project.pdf"), "exportPDF")).size();

    for (const qsizetype length : {1'000'000, 5'000'000}) {
        // "Wide" has four letters, so 1'000'000 / 4 = 250'000 repeats give exactly the wanted
        // length.
        const QString name = QString("Wide").repeated(length / 4);
        drop(writeFile(scratchPath("Huge name.rpp"), reaperProject({{name, name}})));

        const QList<QStringList> pages = pdfPages(exportTo(scratchPath("huge.pdf"), "exportPDF"));
        const QStringList lines = pages.value(0);
        EXPECT_LT(pages.size(), projectPages) << length;
        EXPECT_THAT(lines.mid(0, 2),
                    ElementsAre("WEXLA Manager — Session Compare", "1 plugins, 1 instances — REAPER (.rpp)"));
        EXPECT_THAT(lines, Contains("[1] Instances: 1 | Status: Missing")) << length;
        // The name serves as the vendor too, so two texts are cut and two lines end in an
        // ellipsis. At most 4 * 200 = 800 repeats may be left on the page, out of the 2 * 250'000
        // that the smaller length brings.
        EXPECT_LE(lines.join("").count("Wide"), 4 * 200) << length;
        EXPECT_EQ(std::ranges::count_if(lines, [](const QString& line) { return line.endsWith(u'…'); }), 2)
            << length;

        const QString csv = QString::fromUtf8(Files::read(exportTo(scratchPath("huge.csv"), "exportCSV")));
        EXPECT_TRUE(csv.contains("\n" + name + ',' + name + ",1,")) << length;
    }
}

TEST_F(SessionCheck, TheCountAndTheStatusKeepTheirColumnWidthsInEveryLanguage)
{
    const auto english = qScopeGuard([] { setProcessLanguage("en"); });
    for (const AppLanguage& language : AppLanguage::allCases()) {
        // The language is switched before the view is built, so each round measures a view made
        // entirely in that language.
        setProcessLanguage(language.rawValue());
        view = &show(new SessionCompareView(model(), screenServices), {1000, 600});
        drop(song());
        auto& table = find<SessionTable>(*view, "sessionTable");
        QHeaderView& header = *table.header();
        const auto width = [&](Column column) { return header.sectionSize(int(column)); };
        // Asks for a width and returns the one the header grants, so a request beyond a limit
        // comes back as that limit.
        const auto resize = [&](Column column, int size) {
            header.resizeSection(int(column), size);
            return width(column);
        };
        // What the widest badge of the language needs to be shown whole, in the cell's margins.
        int badge = 0;
        for (const Status status : allCases<Status>())
            badge = std::max(badge, Cells::badge(localized(statusWord(status)), statusTint(status)).width
                                        + 2 * Metrics::close);
        const QString code = language.rawValue();

        EXPECT_EQ(width(Column::instances), 70) << code;
        // The numbers for the status column give way to a wider badge. With a badge of 120, the
        // start width of 110 and the lower limit of 90 both become 120, while the upper limit
        // stays 130. The count column has fixed limits, 60 and 90.
        EXPECT_EQ(width(Column::status), std::max(110, badge)) << code;
        EXPECT_EQ(resize(Column::instances, 400), 90) << code;
        EXPECT_EQ(resize(Column::instances, 10), 60) << code;
        EXPECT_EQ(resize(Column::status, 400), std::max(130, badge)) << code;
        EXPECT_EQ(resize(Column::status, 10), std::max(90, badge)) << code;
    }
}

TEST_F(SessionCheck, CountsHaveDigitsOfEqualWidth)
{
    // 10 and 90 share their last digit and differ in the first. If a 1 were narrower than a 9, the
    // shared 0 could end at another place.
    drop(writeFile(scratchPath("Song.rpp"), reaperProject({{"Acme", "Bass", 10}, {"Acme", "Drums", 90}})));
    auto& table = find<SessionTable>(*view, "sessionTable");
    // Where the ink of the count's last digit, the same in both, ends.
    const auto inkEnd = [&](int row) {
        // visualRect() is given in the viewport's coordinates, so the viewport is grabbed and not
        // the table.
        const QImage cell = table.viewport()
                                ->grab(table.visualRect(table.model()->index(row, int(Column::instances))))
                                .toImage();
        // A pixel near the left edge, halfway down, stands for the background, so the text must
        // not reach it.
        const QColor paper = cell.pixelColor(1, cell.height() / 2);
        // Columns are visited from left to right, so the last hit is the rightmost ink; a pixel
        // counts only if its lightness differs from the background by more than 60. A cell without
        // ink gives -1, which the assertion below rejects, as two blank cells would otherwise
        // count as equal.
        int end = -1;
        for (int x = 0; x < cell.width(); ++x) {
            for (int y = 0; y < cell.height(); ++y) {
                const QColor pixel = cell.pixelColor(x, y);
                if (std::abs(pixel.lightness() - paper.lightness()) > 60)
                    end = x;
            }
        }
        return end;
    };

    ASSERT_GT(inkEnd(0), 0);
    EXPECT_EQ(inkEnd(0), inkEnd(1));
}

TEST_F(SessionCheck, ANameOfMillionsOfCharactersIsReadWholeAndCutAtItsOwnColumn)
{
    struct Kind {
        const char* extension;
        QByteArray (*build)(const std::vector<UsedPlugin>&);
    };
    // The others hold no long name: a Pro Tools token has at most 128 bytes, a Logic project keeps 12
    // bytes of a name, and of the rest only the kind is read.
    constexpr auto kinds = std::to_array<Kind>({
        {"rpp", reaperProject},
        {"cpr", cubaseProject},
    });
    // The pictures are compared pixel by pixel, so the size has to be the same for each of them.
    view->resize(900, 400);
    // Loads a session with one name of the given length, checks that the name was read whole, and
    // returns a picture of the table.
    const auto shown = [&](const Kind& kind, qsizetype length) {
        const QString name = QString("Wide").repeated(length / 4);
        drop(writeFile(scratchPath(QString("Song.") + kind.extension), kind.build({{"Acme", name}})));
        EXPECT_EQ(names().value(0).size(), length) << kind.extension;
        return find<SessionTable>(*view, "sessionTable").grab().toImage();
    };

    for (const Kind& kind : kinds) {
        // 400 letters are the yardstick, as that name should already be cut by its column. A
        // longer one must then give the same picture; text that ran into the next column or was
        // cut elsewhere would change it.
        const QImage longName = shown(kind, 400);
        for (const qsizetype length : {1'000'000, 5'000'000})
            EXPECT_TRUE(shown(kind, length) == longName) << kind.extension << ' ' << length;
    }
}

TEST_F(SessionCheck, OpensTheDiagnosticsApplicationOrSaysThatItIsMissing)
{
    click(*view, "openInWexlaScan");
    EXPECT_THAT(visibleTexts(sheet()), Contains(HasText("WEXLA Scan is not installed")));
    click(sheet(), "cancel");

    // The sheet was closed first, since none may be open at the end. Now that an application is
    // known under this identifier, the same button opens its path instead of asking.
    workspace.applications["com.tarvost.wexla.scan"] = "/Applications/Scan.app";
    click(*view, "openInWexlaScan");
    EXPECT_THAT(workspace.openedApplications, ElementsAre("/Applications/Scan.app"));
    EXPECT_EQ(currentSheet(), nullptr);
}

} // namespace
} // namespace wexla::test
