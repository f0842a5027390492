/*
 * Checks two parts of the built-in manual: the policy that decides what following a link does, and
 * the locator that picks the manual's file for a language. The policy resolves a link against the
 * page being viewed and answers with stay, open outside or deny. The locator looks for the
 * language's own file, then the English one, and at last returns a sentence in place of text.
 */
#include "Helpers/Testing.h"
#include "QuendrelApp/Model/Manual/HelpLocator.h"
#include "QuendrelApp/Model/Manual/ManualNavigationPolicy.h"

namespace wexla::test {
namespace {

using ManualNavigationPolicy::Action;

// A link stays in the viewer if it resolves to the same page, so the "/manual/../manual/" form
// passes but an added query or another page does not. Opening outside needs mailto, or https with
// a host and no user name or password in front of it.
TEST(ManualNavigationPolicy, OnlyAClickOnASecureOrMailLinkLeavesTheManual)
{
    const QUrl viewer("qrc:/manual/en.md");
    const std::pair<const char*, Action> clicks[] = {
        {"#vault", Action::allowInViewer},
        {"qrc://localhost/manual/../manual/en.md#vault", Action::allowInViewer},
        {"https://wexla.example/help", Action::openExternal},
        {"mailto:support@wexla.example", Action::openExternal},
        {"", Action::deny},
        {"en.md?query", Action::deny},
        {"de.md", Action::deny},
        {"//elsewhere.example/manual/en.md", Action::deny},
        {"file:///manual/en.md", Action::deny},
        {"http://wexla.example", Action::deny},
        {"https:///help", Action::deny},
        {"https://wexla.example@elsewhere.example", Action::deny},
        {"https://:secret@wexla.example", Action::deny},
        {"javascript:alert(1)", Action::deny},
    };
    for (const auto& [link, expected] : clicks) {
        EXPECT_EQ(ManualNavigationPolicy::action(QUrl(link), viewer, true), expected) << link;
        // With the last argument false, links that would open outside are denied, while jumps
        // within the page remain allowed.
        EXPECT_EQ(ManualNavigationPolicy::action(QUrl(link), viewer, false),
                  expected == Action::openExternal ? Action::deny : expected)
            << link;
    }
}

TEST(HelpLocator, FallsBackToEnglishAndThenToASentence)
{
    // The bundle is created before its files exist, so the lookups further down must see files
    // written later and not remember the earlier miss.
    const ResourceBundle bundle{scratchPath()};
    EXPECT_EQ(HelpLocator::userManualURL(AppLanguage::korean, bundle), std::nullopt);
    EXPECT_EQ(HelpLocator::userManual(AppLanguage::korean, bundle), "Manual not found.");

    const QString english = writeFile(scratchPath("manual/en.md"), "# Manual");
    writeFile(scratchPath("manual/zh-Hant.md"), "# 手冊");
    // There is no Korean file, so the English path is returned.
    EXPECT_EQ(HelpLocator::userManualURL(AppLanguage::korean, bundle), QUrl::fromLocalFile(english));
    EXPECT_EQ(HelpLocator::userManual(AppLanguage::korean, bundle), "# Manual");
    EXPECT_EQ(HelpLocator::userManual(AppLanguage::traditionalChinese, bundle), "# 手冊");
}

} // namespace
} // namespace wexla::test
