/*
 * Follows a bug report from its draft to the alert shown when delivery fails. One fixture builds
 * an English draft that the tests share, with values full of characters that mean something in a
 * link. Delivery is given callbacks in place of a mail program and a clipboard, so the tests
 * decide which of them succeeds.
 */
#include "BugReportCore/BugReportDelivery.h"
#include "Helpers/Testing.h"

#include <QUrlQuery>

namespace wexla::test {
namespace {

class BugReport : public testing::Test {
protected:
    const QString address = BugReportDraftBuilder::supportAddress;
    const BugReportCopy copy = BugReportCopy::inLanguage("en");
    // Must be declared after `copy`, from which it is built, as members are initialised in order
    // of declaration. The fixed identifier makes the report ID predictable; the text shows it in
    // upper case and without braces.
    const BugReportDraft draft =
        BugReportDraftBuilder::make({"A&B #1", "2.0+x", "77", "Système %41", "arm64", "ja"}, copy,
                                    QUuid::fromString(u"0f8fad5b-d9cb-469f-a165-70867728950e"));
};

TEST_F(BugReport, IsAQuestionnaireFollowedByTheFacts)
{
    EXPECT_EQ(draft.clipboardText, "To: " + address + R"(
Subject: [Beta Bug] A&B #1 2.0+x

What happened:
[Describe what you saw]

What did you expect:
[Describe the result you expected]

Steps to reproduce:
[List the steps, one per line]

How often does it happen:
[Every time, sometimes, or once]

---
App: A&B #1
Version / Build: 2.0+x (77)
macOS: Système %41
Architecture: arm64
Language: ja
Report ID: 0F8FAD5B-D9CB-469F-A165-70867728950E)");
}

TEST_F(BugReport, TheLinkCarriesSubjectAndBodyUnharmed)
{
    // In the raw link a bare "&" would end the subject and "#" would start a fragment, so both
    // must appear as %26 and %23.
    const QByteArray link = draft.mailtoURL.toEncoded();
    EXPECT_THAT(link,
                HasText("mailto:" + address + "?subject=%5BBeta%20Bug%5D%20A%26B%20%231%202.0%2Bx&body="));
    // The "%41" in the system name shows whether percent signs are encoded: sent as it stands, it
    // would come back as "A".
    EXPECT_EQ(QUrlQuery(QUrl::fromEncoded(link)).queryItemValue("body", QUrl::FullyDecoded), draft.body);
}

TEST_F(BugReport, ALabelWithoutATranslationIsEnglish)
{
    const ResourceBundle bundle{scratchPath()};
    writeFile(scratchPath("en.lproj/Localizable.strings"),
              *ResourceBundle::main().contents("en.lproj/Localizable.strings"));
    // The German table holds a single label, so every other label has to come from the English
    // one.
    writeFile(scratchPath("de.lproj/Localizable.strings"),
              R"("bug_report.what_happened" = "Was ist passiert";)");

    BugReportCopy expected = copy;
    expected.whatHappened = "Was ist passiert";
    EXPECT_EQ(BugReportCopy::inLanguage("de", bundle), expected);

    // Not even the English table: the labels are English all the same, and never their keys.
    const ResourceBundle bare{scratchPath("bare")};
    writeFile(scratchPath("bare/de.lproj/Localizable.strings"), R"("bug_report.app" = "App";)");
    EXPECT_EQ(BugReportCopy::inLanguage("de", bare), copy);
}

TEST_F(BugReport, FallsBackToTheClipboardAndThenToTheAlert)
{
    QString clipboard;
    const auto alertWhen = [&](bool mailOpens, bool clipboardWorks) {
        // Mail opens only for the draft's own link, so a wrong link would show up as a fallback.
        const auto result = BugReportDelivery::perform(
            draft, [&](const QUrl& url) { return mailOpens && url == draft.mailtoURL; },
            [&](const QString& text) {
                clipboard = text;
                return clipboardWorks;
            });
        return BugReportDelivery::fallbackMessage(result, draft, copy);
    };

    EXPECT_EQ(alertWhen(true, true), std::nullopt);
    // Checked before the next call, which fills the clipboard.
    EXPECT_EQ(clipboard, "");
    EXPECT_EQ(alertWhen(false, true),
              "The full report draft was copied to the clipboard. Paste it into a new email to " + address
                  + ".");
    EXPECT_EQ(clipboard, draft.clipboardText);
    // With both ways closed, the alert itself has to carry the whole draft.
    EXPECT_EQ(alertWhen(false, false), copy.fallbackCopyFailed + "\n\n" + draft.clipboardText);
}

} // namespace
} // namespace wexla::test
