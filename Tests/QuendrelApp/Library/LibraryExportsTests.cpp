/*
 * Runs the CSV, PDF and web page exports of a small library and reads back the files they write to
 * a scratch folder. The fixture hides one of its two plugins, and a path put into the fake save
 * panel beforehand plays the user's choice. What the user sees is checked on the open sheet or in
 * the model's last error.
 */
#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Library/LibraryExports.h"
#include "Support/Files.h"

namespace wexla::test {
namespace {

using testing::Contains;
using testing::Not;

class LibraryExport : public ScreenTest, public ModelHarness {
protected:
    void SetUp() override
    {
        install({.name = "Comp"});
        install({.name = "Verb"});
        scan();
        // Verb is hidden before the refresh, so an export that merely copied the visible list
        // would lack it.
        model().hideProducts({plugin("Verb")});
        search({});
        window = &show(new QWidget);
    }

    void search(const QString& text) { model().refresh(Filter::all, text, SortKey::name, true); }
    static QString contents(const QString& name) { return Files::read(scratchPath(name)); }

    QWidget* window = nullptr;
};

TEST_F(LibraryExport, TheCSVHasHiddenPluginsTooAndIsFollowedByTheGuide)
{
    // The "&" and "%1" are special to Qt's labels and to QString::arg, yet the sheet must show the
    // name unchanged.
    panels.answer = scratchPath("R&D %1.csv");
    LibraryExports::exportCSV(model(), screenServices, window);

    EXPECT_EQ(panels.savePanels.back().proposedName, "plugins.csv");
    EXPECT_THAT(contents("R&D %1.csv"), HasText("~/Library/Audio/Plug-Ins/VST3/Verb.vst3,Acme\n"));
    click(sheet(), "openSheets");
    EXPECT_EQ(workspace.openedURLs.value(0).scheme(), "https");
    EXPECT_THAT(visibleTexts(sheet()), Contains("R&D %1.csv saved."));
}

TEST_F(LibraryExport, CancellingIsSilentAndAFailureNamesTheFile)
{
    // No answer is set, so the panel counts as cancelled.
    LibraryExports::exportCSV(model(), screenServices, window);
    EXPECT_EQ(model().lastError(), std::nullopt);

    // "taken" is a plain file, so no file can be created beneath it and the write fails.
    writeFile(scratchPath("taken"), "mine");
    panels.answer = scratchPath("taken/plugins.csv");
    LibraryExports::exportCSV(model(), screenServices, window);

    EXPECT_THAT(model().lastError().value_or(""), HasText("Export failed for “plugins.csv”: "));
    EXPECT_EQ(currentSheet(), nullptr);
    EXPECT_EQ(contents("taken"), "mine");
}

TEST_F(LibraryExport, ThePageHasOnlyTheColumnsThatWereAskedForThisTime)
{
    const auto exportPage = [this](bool withPath) {
        LibraryExports::exportShareHTML(model(), screenServices, window);
        EXPECT_THAT(visibleTexts(sheet()), Contains(HasText("Includes 2 plugins")));
        // The second call skips this click, so it fails if the first call's choice is remembered.
        if (withPath)
            click(sheet(), "includePath");
        panels.answer = scratchPath("page.html");
        click(sheet(), "export");
        // The export uses up the answer; reading sooner could find no page, or the previous one.
        EXPECT_TRUE(waitUntil([this] { return !panels.answer; }));
        return contents("page.html");
    };

    EXPECT_THAT(exportPage(true), HasText("~/Library/Audio/Plug-Ins/VST3/Verb.vst3"));
    EXPECT_THAT(exportPage(false), Not(HasText("Plug-Ins")));
}

TEST_F(LibraryExport, AnEmptyListGivesAReportButNoPage)
{
    search("nothing is called this");
    panels.answer = scratchPath("plugins.pdf");
    LibraryExports::exportPDF(model(), screenServices);
    EXPECT_TRUE(contents("plugins.pdf").startsWith("%PDF"));

    LibraryExports::exportShareHTML(model(), screenServices, window);
    EXPECT_FALSE(find(sheet(), "export").isEnabled());
}

} // namespace
} // namespace wexla::test
