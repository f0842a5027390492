/*
 * Covers how the stored language preference is read, given a default at launch and applied to the
 * process, its texts and its locale. The tests write to the standard preferences, then read the
 * process-wide state back.
 */
#include "Helpers/Testing.h"
#include "Platform/UserDefaults.h"
#include "QuendrelApp/Model/Language/AppLanguage.h"
#include "WexlaLocalizationKit/Localized.h"
#include "WexlaLocalizationKit/WexlaLocalization.h"

namespace wexla::test {
namespace {

class LaunchLanguage : public testing::Test {
protected:
    // Process language and default locale outlive a test, so both are put back for the next one.
    ~LaunchLanguage() override
    {
        setProcessLanguage("en");
        QLocale::setDefault(QLocale::system());
    }

    UserDefaults& defaults = UserDefaults::standard();
};

TEST_F(LaunchLanguage, OnlyAnExactCodeInFirstPlaceIsSelected)
{
    // "de-DE" is no exact code, and the "de" behind it is not considered; a plain text is not
    // taken for a list.
    const std::pair<PropertyList, AppLanguage> cases[] = {
        {QStringList{"zh-Hans", "de"}, AppLanguage::simplifiedChinese},
        {QStringList{"de-DE", "de"}, AppLanguage::english},
        {QStringList{}, AppLanguage::english},
        {"de", AppLanguage::english},
    };
    for (const auto& [stored, language] : cases) {
        defaults.set("AppleLanguages", stored);
        EXPECT_EQ(AppLanguage::selected(), language) << stored.toXml().toStdString();
    }
}

TEST_F(LaunchLanguage, IsEnglishUntilTheUserHasChosen)
{
    // A language list without the application's own entry does not count as the user's choice.
    defaults.set("AppleLanguages", QStringList{"de"});
    AppLanguage::configureLaunchLanguage();

    EXPECT_EQ(defaults.texts("AppleLanguages"), QStringList{"en"});
    EXPECT_EQ(defaults.text("AppLanguage"), "en");
    EXPECT_EQ(processLanguage(), "en");
}

TEST_F(LaunchLanguage, EachChoiceBringsItsTextsAndItsLocale)
{
    QSet<QString> locales;
    for (const AppLanguage language : AppLanguage::allCases()) {
        ASSERT_TRUE(language.select());
        AppLanguage::configureLaunchLanguage();

        EXPECT_EQ(processLanguage(), language.rawValue());
        EXPECT_EQ(WexlaLocalization::currentLanguage(), language.rawValue());
        EXPECT_EQ(QLocale().name().left(2), language.rawValue().left(2));
        locales.insert(QLocale().name());
    }
    // Full names are counted, as the two-letter comparison alone would let two choices share one
    // locale.
    EXPECT_EQ(locales.size(), 8);
}

} // namespace
} // namespace wexla::test
