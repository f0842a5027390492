#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Appearance/Theme/WexlaBrand.h"
#include "QuendrelApp/Appearance/ThemeSettingsView.h"
#include "QuendrelApp/Appearance/UpdateSourceUI.h"

#include <QApplication>

namespace wexla::test {

namespace {

using ThemeTest = ScreenTest;

bool hasInk(const QIcon& icon)
{
    const QImage image = icon.pixmap(32).toImage();
    QImage blank(image.size(), image.format());
    blank.fill(Qt::transparent);
    return image != blank;
}

} // namespace

TEST_F(ThemeTest, AChoiceInSettingsRecoloursOpenWindowsAndIsKept)
{
    auto& view = show(new ThemeSettingsView(themeManager));
    auto* path = new SelectableLabel("/a/path", Styles::note);
    view.layout()->addWidget(path);

    find(view, "theme").setFocus();
    pressKey(view, Qt::Key_End);

    EXPECT_EQ(view.grab().toImage().pixelColor(2, 2), QColor(0x141518));
    EXPECT_EQ(path->palette().color(QPalette::Text), QColor(0x9A9AA2));
    EXPECT_EQ(color(Tint::warn), QColor(0xF2B705));
    EXPECT_EQ(WexlaThemeManager().theme(), WexlaTheme::studioGraphite);
}

TEST_F(ThemeTest, AnUnknownStoredThemeMeansSystem)
{
    UserDefaults::standard().set(WexlaThemeManager::selectedKey, "neon");
    EXPECT_EQ(WexlaThemeManager().theme(), WexlaTheme::system);
}

TEST_F(ThemeTest, TextContrastsWithEverySurfaceOnAnyDesktop)
{
    for (const WexlaTheme theme : allCases<WexlaTheme>()) {
        for (const ColorScheme desktop : {ColorScheme::light, ColorScheme::dark}) {
            const WexlaThemeTokens colors = tokens(theme, desktop);
            for (const QColor& surface : {colors.canvas, colors.card, colors.surfacePanel})
                EXPECT_GT(std::abs(colors.text.lightness() - surface.lightness()), 180) << rawValue(theme);
        }
    }
}

TEST_F(ThemeTest, EverySymbolAndMarkHasItsPicture)
{
    for (const QString& name : symbolNames())
        EXPECT_TRUE(hasInk(symbolIcon(name))) << name;
    for (const QIcon& mark : {WexlaBrand::mark(ColorScheme::light), WexlaBrand::mark(ColorScheme::dark),
                              WexlaBrand::applicationIcon()})
        EXPECT_TRUE(hasInk(mark));
}

TEST(UpdateSourceUI, NamesTheSourceOfALabel)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"catalog|odd|2025-03-01T09:30:00Z", "WEXLA catalog (odd, checked 3/1/25)"},
        {"catalog|current|yesterday", "WEXLA catalog"},
        {"Downloads/Verb.dmg", "Local installer"},
        {"acme.example/Downloads/", "official site (auto)"},
    };
    for (const auto& [label, help] : cases)
        EXPECT_EQ(UpdateSourceUI::tooltip(label), help);
}

} // namespace wexla::test
