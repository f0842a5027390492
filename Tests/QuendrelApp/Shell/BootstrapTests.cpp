#include "Helpers/FakeDesktop.h"
#include "Helpers/Testing.h"
#include "PluginScanCore/Preferences/IdentityMigration.h"
#include "QuendrelApp/Shell/Bootstrap.h"
#include "QuendrelApp/Shell/ToolkitLanguage.h"
#include "Support/Files.h"

#include <QDialogButtonBox>
#include <QPushButton>

using testing::SizeIs;

namespace wexla::test {
namespace {

TEST(Bootstrap, AFailedMigrationIsRetriedUntilTheUserQuitsOrItSucceeds)
{
    const QString legacy = PreferenceDomain::physicalPath(IdentityMigration::legacyBundleIdentifier);
    writeFile(legacy, "<plist><dict>");
    FakeAlerts alerts;
    alerts.answers = {0, 0, 1};

    EXPECT_FALSE(Bootstrap::migrateSettings(alerts));
    ASSERT_THAT(alerts.shown, SizeIs(3));
    EXPECT_EQ(alerts.shown[0].buttons, (QStringList{"Retry", "Quit"}));
    EXPECT_THAT(alerts.shown[0].message, HasText("could not complete:\n\nsource: "));

    Files::removeFile(legacy);
    EXPECT_TRUE(Bootstrap::migrateSettings(alerts));
    EXPECT_THAT(alerts.shown, SizeIs(3));
}

TEST(ToolkitLanguage, EachLanguageHasStandardButtonsOfItsOwn)
{
    QSet<QString> titles;
    for (const AppLanguage language : AppLanguage::allCases()) {
        const ToolkitLanguage toolkit(language);
        const QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Open);
        titles << box.button(QDialogButtonBox::Save)->text() + box.button(QDialogButtonBox::Open)->text();
    }
    EXPECT_THAT(titles, SizeIs(AppLanguage::allCases().size()));
}

} // namespace
} // namespace wexla::test
