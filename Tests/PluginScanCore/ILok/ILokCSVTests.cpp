/*
 * Hands literal CSV text to the parser at two levels. parseRows only splits text into fields and
 * says nothing about their meaning. parse skips a title row, takes the next row as the header and
 * turns the rows below it into licences.
 */
#include "Helpers/Testing.h"
#include "PluginScanCore/ILok/ILokCSV.h"

namespace wexla::test {
namespace {

using Rows = std::vector<QStringList>;
using testing::ElementsAre;

TEST(ILokCSV, SplitsRowsAndFields)
{
    // Outside quotes a carriage return is dropped, so b\rc becomes bc, while inside quotes it is
    // kept. A quote that is never closed runs to the end of the text.
    const std::pair<QString, Rows> cases[] = {
        {"", {}},
        {"\r\r", {}},
        {"\n\n", {{""}, {""}}},
        {"a, b ,", {{"a", " b ", ""}}},
        {"a\r\nb\rc\n\r", {{"a"}, {"bc"}}},
        {R"("say ""hi""","",x"y,z"w)", {{R"(say "hi")", "", "xy,zw"}}},
        {"\"two\r\nlines\",b", {{"two\r\nlines", "b"}}},
        {"a,\"never\nclosed,", {{"a", "never\nclosed,"}}},
        {"a\n\"", {{"a"}, {""}}},
        {"a,\u0301b", {{"a", "\u0301b"}}},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(ILokCSV::parseRows(text), rows) << text;
}

TEST(ILokCSV, FindsEachColumnByItsTitle)
{
    // The cells spell the licence fields backwards, so two swapped columns would show. Titles are
    // trimmed before they are looked up, but the cell " a" keeps its space.
    const QString text =
        "My licences\n"
        "License Reference #,Publisher License ID,Activations,Activation Location,License Status,"
        "Type,Notes,Deposit Date,Expiration Date,Subtype,Publisher Name, Product Name\t\n"
        "k,j,i,h,g,f,ignored,e,d,c,b, a\n";
    EXPECT_THAT(ILokCSV::parse(text),
                ElementsAre(ILokLicense{" a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}));
}

TEST(ILokCSV, SkipsEmptyRowsAndPadsShortOnes)
{
    // Type stands twice in the header and the later column wins, which gives new. The row ",," has
    // fields but no content and is skipped like a blank one.
    EXPECT_THAT(
        ILokCSV::parse("Title\nProduct Name,Type,Type\nVerb,old,new\n\n,,\nDelay\n"),
        ElementsAre(ILokLicense{.productName = "Verb", .type = "new"}, ILokLicense{.productName = "Delay"}));
}

TEST(ILokCSV, AListOfSomethingElseGivesNoLicences)
{
    // In the case that starts with Product Name, that row is taken for the title, so "Verb,Full"
    // is read as a header without the needed column.
    for (const char* text : {"", "Title", "Title\nProduct Name\n",
                             "Product Name,Type\nVerb,Full\nDelay,Full\n", "Bank\nDate,Type\nMonday,Debit\n"})
        EXPECT_THAT(ILokCSV::parse(text), testing::IsEmpty()) << text;
}

} // namespace
} // namespace wexla::test
