#include "Helpers/PDFText.h"
#include "Helpers/Plugins.h"
#include "Helpers/Testing.h"
#include "QuendrelApp/Appearance/PDFExport.h"
#include "Support/Files.h"

namespace wexla::test {
namespace {

using testing::ElementsAre;

QList<QStringList> printed(const std::vector<Plugin>& plugins)
{
    const QString path = scratchPath("plugins.pdf");
    PDFExport::write(PDFExport::document(plugins, "Library"), path);
    return pdfPages(path);
}

TEST(PDFExport, DescribesEachPluginAndMarksWhatIsUnknown)
{
    Plugin known = makePlugin("<b>Big</b> & %1", "Acme", PluginFormat::aax, "2.1");
    known.architectures = {"x86_64"};
    known.sizeBytes = 48'000;
    known.isProtected = true;

    EXPECT_THAT(printed({known, Plugin()}).value(0),
                ElementsAre("Library", "2 plugins", "1. <b>Big</b> & %1", "[1] Vendor: Acme",
                            "[1] Version: 2.1 | Format: AAX | Size: 48 KB",
                            "[1] Architecture: Rosetta | Lock: iLok", "2. —", "[2] Vendor: Unknown",
                            "[2] Version: — | Format: VST3 | Size: —", "[2] Architecture: - | Lock: —"));
    EXPECT_THAT(printed({}), ElementsAre(ElementsAre("Library", "0 plugins")));
}

TEST(PDFExport, ContinuesOverPagesWithEveryLineSearchable)
{
    std::vector<Plugin> plugins;
    for (int number = 1; number <= 60; ++number)
        plugins.push_back(makePlugin("残響 日本の音 長青 Größe office 3x4 -> " + QString::number(number)));

    const QList<QStringList> pages = printed(plugins);
    const QStringList lines = std::accumulate(pages.begin(), pages.end(), QStringList());

    EXPECT_GT(pages.size(), 4);
    EXPECT_THAT(pages, testing::Each(testing::Not(testing::IsEmpty())));
    ASSERT_EQ(lines.size(), 2 + 4 * 60);
    for (int index = 0; index < 60; ++index)
        EXPECT_EQ(lines[2 + 4 * index], QString::number(index + 1) + ". " + plugins[index].name);
}

TEST(PDFExport, WrapsAWordThatIsLongerThanAPage)
{
    const QList<QStringList> pages = printed({makePlugin(QString(6000, u'Q'))});

    EXPECT_GT(pages.size(), 1);
    EXPECT_EQ(std::accumulate(pages.begin(), pages.end(), QStringList()).join("").count(u'Q'), 6000);
}

TEST(PDFExport, CarriesNoDocumentInformationOnLetterPages)
{
    const QString path = scratchPath("plugins.pdf");
    PDFExport::write(PDFExport::document({makePlugin("Verb")}, "Library"), path);

    const QMap<QString, QString> info = pdfInfo(path);
    for (const char* const entry :
         {"Title", "Subject", "Keywords", "Author", "Creator", "Producer", "CreationDate", "ModDate"})
        EXPECT_FALSE(info.contains(entry)) << entry << ": " << info.value(entry);
    EXPECT_EQ(info.value("Pages"), "1");
    EXPECT_THAT(info.value("Page size"), HasText("612 x 792 pts"));
    EXPECT_THAT(pdfPages(path).value(0), testing::Contains("1. Verb"));
}

TEST(PDFExport, RefusesAnEmptyTextAndLeavesTheEarlierFile)
{
    const QString path = writeFile(scratchPath("plugins.pdf"), "earlier");

    EXPECT_THROW(PDFExport::write({}, path), Error);
    EXPECT_EQ(Files::read(path), "earlier");
}

} // namespace
} // namespace wexla::test
