/*
 * Runs whole licence lists through the importer and checks both the returned summary and what is
 * left in UserData. The fixture turns short rows into CSV text and matches them against a
 * ScanResult built from the installed plug-ins. Rows that match are stored under a product key
 * such as "acme|verb"; near misses become suggestions that wait for an answer. Successive imports
 * in one test write to the same UserData, which is how replacement and repeated suggestions are
 * tested.
 */
#include "Helpers/Plugins.h"
#include "Helpers/Testing.h"
#include "PluginScanCore/ILok/ILokImporter.h"
#include "PluginScanCore/ILok/ILokKey.h"
#include "PluginScanCore/Inventory/ScanResult.h"
#include "PluginScanCore/Store/UserData.h"
#include "Support/Collections.h"

namespace wexla::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A test fills installed first and then imports. The scan result is rebuilt at each import, so a
// later change to installed takes effect in the next one.
class ILokImport : public testing::Test {
protected:
    /// Each row is "product,publisher,reference".
    ILokImportSummary import(const QStringList& rows)
    {
        // The first line is the title row that the parser skips; without it the column titles
        // would be skipped instead and no row would be read.
        const QString header = "Licenses\nProduct Name,Publisher Name,License Reference #\n";
        return ILokImporter::importCSV(header + rows.join(u'\n'), data, ScanResult(installed));
    }

    QStringList referencesOf(const QString& productKey) const
    {
        return mapped<QStringList>(data.iLokLicenses.value(productKey), &ILokLicense::licenseRef);
    }

    QStringList pendingIDs() const
    {
        return mapped<QStringList>(data.pendingILokSuggestions, &PendingILokSuggestion::id);
    }

    QStringList suggestionsFor(const QString& row)
    {
        // This is a real import, so it also changes data; a second call in the same test starts
        // from what the first one left.
        return mapped<QStringList>(import({row}).suggestions, [](const ILokMatchSuggestion& suggestion) {
            return suggestion.candidateName + ": " + suggestion.reason;
        });
    }

    std::vector<Plugin> installed;
    UserData data;
};

TEST(ILokKey, CompaniesLoseTheirSuffixesAndPunctuation)
{
    // A suffix must be a whole word after a space: Disco keeps its ending and the tab in
    // "Acme\tInc" hides the suffix. Several suffixes can go in turn, and a name that is nothing
    // but a suffix becomes empty.
    const std::pair<QString, QString> cases[] = {
        {"Acme Audio, Inc.", "acmeaudio"},
        {" Foo Audio Technologies GmbH ., ", "foo"},
        {"Disco", "disco"},
        {"Acme\tInc", "acmeinc"},
        {"Co", ""},
    };
    for (const auto& [company, normalized] : cases)
        EXPECT_EQ(ILokKey::normalizeCompany(company), normalized) << company;
}

TEST_F(ILokImport, ARowWithAnEndlessNameIsNotCompared)
{
    installed = {makePlugin("Verb", "Acme")};
    // The publisher of the first row has 4004 characters and the name in the second carries 2000
    // combining marks. Both rows are still counted, but neither yields a suggestion although Verb
    // is installed.
    const auto summary = import({"Verb,Acme" + QString(" Inc").repeated(1000),
                                 "Verb" + QString("\u0301\u0316").repeated(1000) + ",Acme"});

    EXPECT_EQ(summary.unmatchedRows, 2);
    EXPECT_THAT(summary.suggestions, IsEmpty());
}

TEST_F(ILokImport, MatchesByPublisherAndNameOrByANameThatOnlyOneProductHas)
{
    installed = {makePlugin("Verb", "Acme"), makePlugin("Verb", "Birch"), makePlugin("Écho", "Acme"),
                 makePlugin("Écho AU", "Acme", PluginFormat::au)};

    // Row 1 matches after the format and company suffixes are removed. Row 2 has an unknown
    // publisher, but both Écho plug-ins share one product key, so the name alone is enough; its
    // decomposed accent makes no difference. Row 4 stays unmatched because two products are called
    // Verb.
    const auto summary =
        import({"VERB VST3,Birch Ltd.,1", "E\u0301cho,Reseller,2", "Écho,Acme,3", "Verb,Reseller,4"});

    EXPECT_THAT(data.iLokLicenses.keys(), ElementsAre("acme|écho", "birch|verb"));
    EXPECT_THAT(referencesOf("birch|verb"), ElementsAre("1"));
    EXPECT_THAT(referencesOf("acme|écho"), ElementsAre("2", "3"));
    EXPECT_EQ(summary,
              (ILokImportSummary{
                  .totalRows = 4,
                  .matchedRows = 3,
                  .matchedProducts = 2,
                  .unmatchedRows = 1,
                  .unmatchedSamples = {"Verb"},
                  .suggestions = {{"Verb", "Reseller", "acme|verb", "Verb", "loose-punct+cross-publisher"}},
              }));
}

TEST_F(ILokImport, ALaterListReplacesTheRowsOfTheProductsThatItNames)
{
    // The second list names only Verb, so its old row goes while Delay keeps its own. The two
    // identical new rows are stored as one.
    installed = {makePlugin("Verb"), makePlugin("Delay")};
    import({"Verb,Acme,old", "Delay,Acme,kept"});
    import({"Verb,Acme,new", "Verb,Acme,new"});

    EXPECT_THAT(referencesOf("acme|verb"), ElementsAre("new"));
    EXPECT_THAT(referencesOf("acme|delay"), ElementsAre("kept"));
}

TEST_F(ILokImport, AListOfSomethingElseChangesNothing)
{
    // The first row is stored as a licence and the second leaves a pending suggestion, so the
    // comparison below covers both kinds of data.
    installed = {makePlugin("Verb"), makePlugin("Delay")};
    import({"Verb,Acme,1", "Delay Pro,Acme,2"});
    const UserData before = data;

    EXPECT_EQ(ILokImporter::importCSV("Name,Vendor\nVerb,Acme\nDelay,Acme\n", data, ScanResult(installed)),
              ILokImportSummary());
    EXPECT_EQ(data, before);
}

TEST_F(ILokImport, SamplesOnlyTheFirstTwentyUnmatchedRows)
{
    // Nothing is installed, so no row can match. The count goes on to 25 while the samples stop at
    // 20, and equal names are not merged.
    const auto summary = import(QStringList(25, "Verb,Acme,1"));
    EXPECT_EQ(summary.unmatchedRows, 25);
    EXPECT_EQ(summary.unmatchedSamples.size(), 20);
}

TEST_F(ILokImport, SuggestsTheThreeBestByPublisherThenLikenessThenName)
{
    installed = {makePlugin("Big Widget", "Acme"), makePlugin("Wid-get", "Birch"),
                 makePlugin("Widget Pro", "Birch"), makePlugin("Widget XL", "Birch", PluginFormat::au),
                 makePlugin("Another Widget", "Birch")};

    // The same publisher outranks a closer name, so Big Widget comes first. Among the others,
    // equality without punctuation beats a common prefix. Widget Pro and Widget XL tie on that and
    // are ordered by name, which leaves XL in fourth place and out of the list.
    EXPECT_THAT(suggestionsFor("Widget,Acme Inc,1"), ElementsAre("Big Widget: name-contains+same-publisher",
                                                                 "Wid-get: loose-punct+cross-publisher",
                                                                 "Widget Pro: name-prefix+cross-publisher"));
}

TEST_F(ILokImport, ShortNamesAreSuggestedOnlyWhenEqual)
{
    // Without punctuation EQ-3 equals E.Q. 3, whereas EQ3 Pro merely begins with it and is not
    // offered. "***" and "---" have nothing left once punctuation is gone, and two empty names do
    // not count as equal.
    installed = {makePlugin("E.Q. 3", std::nullopt), makePlugin("EQ3 Pro"), makePlugin("***")};

    EXPECT_THAT(suggestionsFor("EQ-3,,1"), ElementsAre("E.Q. 3: loose-punct+cross-publisher"));
    EXPECT_THAT(suggestionsFor("---,Acme,2"), IsEmpty());
}

TEST_F(ILokImport, ASuggestionIsPendingOnceAndNeverAfterItWasAnswered)
{
    installed = {makePlugin("Verb"), makePlugin("Delay")};
    // A pending id joins the licence reference and the product key, so neither the repeated row
    // nor the second import adds another entry.
    const QStringList rows{"Verb Pro,Acme,1", "Verb Pro,Acme,1", "Delay Pro,Acme,2"};
    import(rows);
    import(rows);
    ASSERT_THAT(pendingIDs(), ElementsAre("1|acme|verb", "2|acme|delay"));

    data.dismissSuggestion("1|acme|verb");
    data.confirmSuggestion("2|acme|delay");
    // An answered suggestion still appears in the summary of a later import, but it is not queued
    // again, and the confirmed licence stays in place.
    EXPECT_EQ(import(rows).suggestions.size(), 2);
    EXPECT_THAT(pendingIDs(), IsEmpty());
    EXPECT_THAT(referencesOf("acme|delay"), ElementsAre("2"));
}

} // namespace
} // namespace wexla::test
