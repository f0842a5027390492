/*
 * Checks the filling of format strings and the search for a localized text. The search test writes
 * small tables for two bundles and sets the language in the standard defaults, where a call that
 * names no language finds it.
 */
#include "Helpers/Testing.h"
#include "Platform/UserDefaults.h"
#include "WexlaLocalizationKit/Localized.h"
#include "WexlaLocalizationKit/WexlaLocalization.h"

namespace wexla::test {
namespace {

TEST(FormatString, FillsEachPlaceholderOnce)
{
    // What an argument brings in is not searched for placeholders again.
    EXPECT_EQ(formatString("%@ and %@", {"%@ %1", "b"}), "%@ %1 and b");
    EXPECT_EQ(formatString("%2$@: %1$lld%%", {5, "x"}), "x: 5%");
    // 2.25001 lies just above the midpoint, so it rounds to 2.3, and the width of four makes it
    // "02.3".
    EXPECT_EQ(formatString("%02d:%04.1f 0x%X", {7, 2.25001, 255}), "07:02.3 0xFF");
    // A placeholder without an argument stays as it is, and so does a percent sign that starts
    // none.
    EXPECT_EQ(formatString("%@ %@ 100% sure", {"only"}), "only %@ 100% sure");
    EXPECT_EQ(formatString("%lld; %.1f", {1234, 0.5}, QLocale(QLocale::German)), "1.234; 0,5");
}

TEST(Localized, AKeyIsItsOwnFallbackAndAFormatOnlyWithArguments)
{
    EXPECT_EQ(localized("100%% of %@"), "100%% of %@");
    EXPECT_EQ(localized("100%% of %@", "them"), "100% of them");
}

TEST(WexlaLocalization, SearchesTheLanguageBeforeEnglishAndTheApplicationBeforeTheModule)
{
    const ResourceBundle application{scratchPath("app")};
    const ResourceBundle module{scratchPath("module")};
    // In these tables "x" marks a text that one searched earlier has to win over.
    writeFile(application.path + "/de.lproj/Localizable.strings", R"(a = "app de"; empty = "";)");
    writeFile(module.path + "/de.lproj/Localizable.strings", R"(a = "x"; b = "module de"; empty = "x";)");
    writeFile(application.path + "/en.lproj/Localizable.strings", R"(b = "x"; c = "app en";)");
    // The missing quote makes this table unreadable. It must not stop the search, which finds "d"
    // in the table without a language.
    writeFile(module.path + "/en.lproj/Localizable.strings", R"(d = "damaged)");
    writeFile(module.path + "/Localizable.strings", R"(c = "x"; d = "module";)");
    UserDefaults::standard().set(WexlaLocalization::languageKey, "de");

    const std::pair<const char*, const char*> cases[] = {
        {"a", "app de"}, {"b", "module de"}, {"c", "app en"},
        {"d", "module"}, {"empty", ""},      {"none", "fallback"},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(WexlaLocalization::string(key, {.fallback = "fallback"}, application, module), text);
    // A language named in the call replaces the stored one, so the German text for "a" is not
    // used.
    EXPECT_EQ(WexlaLocalization::string("a", {.language = "en"}, application, module), "");
}

} // namespace
} // namespace wexla::test
