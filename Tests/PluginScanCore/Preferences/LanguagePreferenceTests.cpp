/*
 * Checks the three steps of changing the app's language: finding the supported code for a text,
 * saving the choice so that it can be undone, and accepting the relaunched process. Saving and
 * undoing work on the shared user defaults, with the final synchronize passed in as a function so
 * that a test can make it fail.
 */
#include "Helpers/Testing.h"
#include "Platform/UserDefaults.h"
#include "PluginScanCore/Preferences/LanguagePreferenceTransaction.h"
#include "PluginScanCore/Preferences/LanguageRelaunchPolicy.h"
#include "PluginScanCore/Preferences/SupportedLanguage.h"

namespace wexla::test {
namespace {

namespace Transaction = LanguagePreferenceTransaction;
using LanguageRelaunchPolicy::Handshake;

TEST(SupportedLanguage, ACodeMayDifferInCaseAndSeparatorOnly)
{
    // Case and separator are corrected, but a region or a missing script is not guessed: en_GB
    // does not become en, nor zh one of its scripts.
    EXPECT_EQ(canonicalCode("ZH_hant"), "zh-Hant");
    for (const char* text : {"", "en_GB", "zh", "no"})
        EXPECT_EQ(canonicalCode(text), std::nullopt) << text;

    // The first entry that is a supported language wins, in its canonical spelling. Base and pt-BR
    // are passed over, so DE is taken before en.
    EXPECT_EQ(LanguageRelaunchPolicy::canonicalBundledLanguage({"Base", "pt-BR", "DE", "en"}), "de");
    EXPECT_EQ(LanguageRelaunchPolicy::canonicalBundledLanguage({"Base"}), std::nullopt);
}

TEST(LanguagePreferenceTransaction, ARollbackTellsAbsentFromFalse)
{
    UserDefaults& defaults = UserDefaults::standard();
    const auto snapshot = [&] { return Transaction::snapshot(defaults, "languages", "chosen"); };
    const auto changeAndRollBack = [&] {
        const LanguagePreferenceSnapshot before = snapshot();
        // A failed persist leaves the new values in place, as the next snapshot shows, so the
        // caller has to take the snapshot beforehand and roll back itself.
        EXPECT_FALSE(Transaction::persist("fr", defaults, "languages", "chosen", [] { return false; }));
        EXPECT_EQ(snapshot(), (LanguagePreferenceSnapshot{QStringList{"fr"}, true, true}));
        EXPECT_TRUE(Transaction::rollback(before, defaults, "languages", "chosen", [] { return true; }));
    };

    changeAndRollBack();
    // Both keys were absent before, so the rollback must remove them instead of storing an empty
    // list and false.
    EXPECT_EQ(snapshot(), LanguagePreferenceSnapshot());

    defaults.set("languages", QStringList{"de", "en"});
    // A stored false has to come back as present and false, which the snapshot keeps apart from
    // absent.
    defaults.set("chosen", false);
    changeAndRollBack();
    EXPECT_EQ(snapshot(), (LanguagePreferenceSnapshot{QStringList{"de", "en"}, true, false}));
}

TEST(LanguageRelaunchPolicy, EveryPartOfAnAcknowledgementMustAgree)
{
    // The two tokens, the last two process numbers and the two languages must agree in pairs, and
    // the first process number must differ from the others.
    EXPECT_TRUE(LanguageRelaunchPolicy::acceptsAcknowledgement({"t", "t", 1, 2, 2, "ja", "ja"}));

    // Agreement alone is not enough: two empty tokens are equal and still refused, as are two
    // absent process numbers. Language codes are compared exactly, including case.
    const std::pair<const char*, Handshake> refused[] = {
        {"empty token", {"", "", 1, 2, 2, "ja", "ja"}},
        {"other token", {"t", "u", 1, 2, 2, "ja", "ja"}},
        {"own process", {"t", "t", 2, 2, 2, "ja", "ja"}},
        {"other process", {"t", "t", 1, 3, 2, "ja", "ja"}},
        {"no process", {"t", "t", 1, std::nullopt, std::nullopt, "ja", "ja"}},
        {"other spelling", {"t", "t", 1, 2, 2, "ja", "JA"}},
    };
    for (const auto& [reason, handshake] : refused)
        EXPECT_FALSE(LanguageRelaunchPolicy::acceptsAcknowledgement(handshake)) << reason;
}

} // namespace
} // namespace wexla::test
