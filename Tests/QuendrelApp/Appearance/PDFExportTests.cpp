/*
 * Checks the PDF made from a list of plugins by writing it to a scratch file and reading back its
 * text, page by page and line by line, and its properties. `PDFExport::document` turns plugins and
 * a title into a text, and `PDFExport::write` puts that text on pages at a path; `printed` runs
 * both and hands back the lines. The expected lines fix the layout: two heading lines, then four
 * for a plugin unless its name or vendor wraps.
 */
#include "Helpers/PDFText.h"
#include "Helpers/Plugins.h"
#include "Helpers/Testing.h"
#include "QuendrelApp/Appearance/PDFExport.h"
#include "Support/Files.h"

namespace wexla::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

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

    // The name holds markup and a `%1`, and both must come out letter for letter. Sizes count in
    // thousands, so 48'000 bytes read 48 KB. A default `Plugin` shows what stands in for fields
    // without a value.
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
    // Two heading lines and four for each of 60 plugins make 242 over all pages, so no heading is
    // repeated on a new page. The loop below relies on it: plugin 2 has its name at 2 + 4 * 1 = 6.
    ASSERT_EQ(lines.size(), 2 + 4 * 60);
    for (int index = 0; index < 60; ++index)
        EXPECT_EQ(lines[2 + 4 * index], QString::number(index + 1) + ". " + plugins[index].name);
}

TEST(PDFExport, CutsANameOrAVendorToThreeLinesWithAnEllipsis)
{
    std::vector<Plugin> library;
    for (int number = 1; number <= 40; ++number)
        library.push_back(
            makePlugin("Effect " + QString::number(number), "Vendor " + QString::number(number % 8)));
    // An ordinary library of 40 plugins sets the bound: a single plugin must take fewer pages than
    // that, even with a name of 5'000'000 characters.
    const qsizetype pages = printed(library).size();
    const struct {
        const char* field;
        void (*give)(Plugin&, const QString&);
        QString start;
        QString next;
    } fields[] = {
        {"name", [](Plugin& plugin, const QString& text) { plugin.name = text; }, "1.", "[1] Vendor: Acme"},
        {"vendor", [](Plugin& plugin, const QString& text) { plugin.manufacturer = text; },
         "[1] Vendor:", "[1] Version:"},
    };

    // A word longer than a line still breaks anywhere; a name of millions of characters is read whole.
    for (const qsizetype length : {6'000, 1'000'000, 5'000'000}) {
        for (const auto& [field, give, start, next] : fields) {
            Plugin plugin = makePlugin("Verb");
            give(plugin, QString("Wide").repeated(length / 4));
            const QList<QStringList> printedPages = printed({plugin});
            const QStringList lines = printedPages.value(0);
            const auto startsWith = [&](const QString& text) {
                return std::ranges::find_if(lines,
                                            [&](const QString& line) { return line.startsWith(text); });
            };
            // Takes the lines from the one that opens the field up to, but without, the one that
            // opens the next field, so its size is the number of lines the field fills.
            const QStringList entry(startsWith(start), startsWith(next));

            EXPECT_LT(printedPages.size(), pages) << field << ' ' << length;
            EXPECT_THAT(entry, SizeIs(testing::AllOf(testing::Ge(2), testing::Le(3))))
                << field << ' ' << length;
            EXPECT_TRUE(entry.join("").startsWith(start + "WideWide")) << field << ' ' << length;
            EXPECT_TRUE(entry.join("").endsWith(u'…')) << field << ' ' << length;
        }
    }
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
    // The earlier content tells a refusal that leaves the file as it was from one that has already
    // emptied it.
    const QString path = writeFile(scratchPath("plugins.pdf"), "earlier");

    EXPECT_THROW(PDFExport::write({}, path), Error);
    EXPECT_EQ(Files::read(path), "earlier");
}

} // namespace
} // namespace wexla::test
