#include "PluginScanCore/Updates/UpdatePreferences.h"
#include "QuendrelApp/Shell/MenuBarPreferences.h"
#include "QuendrelApp/Shell/ShellTest.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTabWidget>

using testing::IsEmpty;
using testing::SizeIs;

namespace wexla::test {
namespace {

class SettingsTest : public ShellTest {
protected:
    static QWidget& openSettings()
    {
        pressKey(activate("main"), Qt::Key_Comma, Qt::ControlModifier);
        return activate("settings");
    }

    static QComboBox& language() { return find<QComboBox>(*window("settings"), "language"); }
};

TEST_F(SettingsTest, ChangesAreStoredAtOnce)
{
    launch();
    UpdatePreferences::setLastCheckedAt(*Date::fromIso8601("2025-03-01T09:30:00Z"));
    // The date is written as English writes it, not as the user's region would.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QWidget& settings = openSettings();
    QLocale::setDefault(QLocale::system());
    auto& frequency = find<QComboBox>(settings, "checkFrequency");
    EXPECT_THAT(find<Label>(settings, "lastChecked").text(), HasText("Last checked: Mar 1, 2025"));

    frequency.setFocus();
    pressKey(settings, Qt::Key_Down);
    click(settings, "keepRunning");
    click(settings, "checkOnline");

    EXPECT_FALSE(MenuBarPreferences::keepRunning());
    EXPECT_FALSE(UpdatePreferences::checkOnlineEnabled());
    EXPECT_EQ(UpdatePreferences::checkInterval(), UpdateCheckInterval::weekly);
    EXPECT_FALSE(frequency.isEnabled());
}

TEST_F(SettingsTest, EachTabIsAsTallAsItNeeds)
{
    launch();
    QWidget& settings = openSettings();
    auto& tabs = find<QTabWidget>(settings, "settingsTabs");
    const auto spare = [&] {
        flushEvents();
        QWidget& page = *tabs.currentWidget();
        const int needed =
            page.hasHeightForWidth() ? page.heightForWidth(page.width()) : page.minimumSizeHint().height();
        return page.height() - needed;
    };

    EXPECT_THAT(spare(), testing::AllOf(testing::Ge(0), testing::Le(Metrics::section)));
    const int generalHeight = settings.height();
    tabs.setCurrentIndex(1);
    EXPECT_THAT(spare(), testing::AllOf(testing::Ge(0), testing::Le(Metrics::section)));
    EXPECT_LT(settings.height(), generalHeight);
    tabs.setCurrentIndex(0);
    EXPECT_EQ(settings.height(), generalHeight);
}

TEST_F(SettingsTest, OffersNoMaximiseButtonForItsFixedSize)
{
    launch();
    QWidget& settings = openSettings();

    EXPECT_EQ(settings.minimumSize(), settings.maximumSize());
    const Qt::WindowFlags flags = settings.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(SettingsTest, AFailedRelaunchIsToldOnceEvenIfSettingsWasClosed)
{
    const LogCapture log;
    launch();
    QWidget& settings = openSettings();

    language().setFocus();
    pressKey(settings, Qt::Key_Down);
    EXPECT_THAT(launcher.launches, IsEmpty());
    pressKey(*language().view(), Qt::Key_End);
    pressKey(*language().view(), Qt::Key_Return);
    ASSERT_THAT(launcher.launches, SizeIs(1));
    EXPECT_EQ(AppLanguage::selected(), AppLanguage::spanish);
    EXPECT_FALSE(language().isEnabled());

    close("settings");
    Q_EMIT launcher.launches[0].instance->exited();
    ASSERT_TRUE(waitUntil([] { return currentSheet(); }));
    EXPECT_THAT(visibleTexts(sheet()), testing::Contains("Unable to reopen WEXLA Manager"));
    click(sheet(), "cancel");
    EXPECT_EQ(language().currentText(), "English");
    EXPECT_TRUE(language().isEnabled());
    EXPECT_EQ(quitCount, 0);

    close("settings");
    openSettings();
    EXPECT_EQ(currentSheet(), nullptr);
}

TEST_F(SettingsTest, TheMainWindowsFrameIsSavedBeforeTheNewInstanceReadsIt)
{
    launch();
    QWidget* const main = window("main");
    main->resize(main->width(), 610);
    QWidget& settings = openSettings();

    language().setFocus();
    pressKey(settings, Qt::Key_Down);
    pressKey(*language().view(), Qt::Key_End);
    pressKey(*language().view(), Qt::Key_Return);

    ASSERT_THAT(launcher.launches, SizeIs(1));
    EXPECT_EQ(UserDefaults::standard().text("mainWindowFrame"),
              QString::fromLatin1(main->saveGeometry().toBase64()));
}

} // namespace
} // namespace wexla::test
