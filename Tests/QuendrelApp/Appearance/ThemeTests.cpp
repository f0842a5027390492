/*
 * Checks how the application looks: themes, symbols, brand marks, the tag line's font and the
 * wording for update sources. Some tests show a widget and read back its pixels, palette or font,
 * others call the appearance code directly. Icons are turned into images first, so a picture
 * counts by what it paints and not by its mere presence. The mark tests write small SVG files of
 * one colour, and the colour found tells which file was used.
 */
#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Appearance/BrandViews.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Appearance/Theme/WexlaBrand.h"
#include "QuendrelApp/Appearance/ThemeSettingsView.h"
#include "QuendrelApp/Appearance/UpdateSourceUI.h"

#include <QApplication>

namespace wexla::test {

namespace {

using ThemeTest = ScreenTest;

// The blank image takes its size and format from the picture, because a difference in either would
// already make the two unequal. An icon that paints nothing gives false.
bool hasInk(const QIcon& icon)
{
    const QImage image = icon.pixmap(32).toImage();
    QImage blank(image.size(), image.format());
    blank.fill(Qt::transparent);
    return image != blank;
}

QByteArray square(const char* fill)
{
    return QByteArray(
               R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8" fill=")")
           + fill + R"("/></svg>)";
}

// A missing icon gives an invalid colour, which equals none of the colours expected, so the
// comparison fails without a separate check.
QColor middleOf(const std::optional<QIcon>& icon)
{
    return icon ? icon->pixmap(16).toImage().pixelColor(8, 8) : QColor();
}

} // namespace

TEST_F(ThemeTest, AChoiceInSettingsRecoloursOpenWindowsAndIsKept)
{
    auto& view = show(new ThemeSettingsView(themeManager));
    // The label is there before the choice is made, so its palette shows whether widgets already
    // open follow the new theme.
    auto* path = new SelectableLabel("/a/path", Styles::note);
    view.layout()->addWidget(path);

    find(view, "theme").setFocus();
    pressKey(view, Qt::Key_End);

    EXPECT_EQ(view.grab().toImage().pixelColor(2, 2), QColor(0x141518));
    EXPECT_EQ(path->palette().color(QPalette::Text), QColor(0x9A9AA2));
    EXPECT_EQ(color(Tint::warn), QColor(0xF2B705));
    // A manager made after the choice can know it only from what was stored.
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
            // Lightness runs from 0 to 255, so text at 230 needs a surface below 50. The absolute
            // value lets the same check serve light text on dark and dark text on light.
            for (const QColor& surface : {colors.canvas, colors.card, colors.surfacePanel})
                EXPECT_GT(std::abs(colors.text.lightness() - surface.lightness()), 180) << rawValue(theme);
        }
    }
}

TEST_F(ThemeTest, EverySymbolAndMarkHasItsPicture)
{
    for (const QString& name : symbolNames())
        EXPECT_TRUE(hasInk(symbolIcon(name))) << name;
    for (const std::optional<QIcon>& mark :
         {WexlaBrand::mark(ColorScheme::light), WexlaBrand::mark(ColorScheme::dark),
          std::optional(WexlaBrand::applicationIcon())})
        EXPECT_TRUE(mark && hasInk(*mark));
}

TEST_F(ThemeTest, AMarkIsLookedForInTheBrandFolderThenAtTheRootUntilOneIsFound)
{
    const QString root = makeFolder(scratchPath("Resources"));
    const auto light = [&] { return root + "/wexla-manager-mark-light.svg"; };
    BrandMarks marks{ResourceBundle{root}};
    // Finding nothing must not be remembered: the same object has to see the file written next.
    EXPECT_EQ(marks.mark(ColorScheme::light), std::nullopt);

    writeFile(light(), square("#FF0000"));
    EXPECT_EQ(middleOf(marks.mark(ColorScheme::light)), QColor(0xFF0000));

    // The broken file in the brand folder decides the result although a good one lies at the root.
    // Once it is replaced by a readable one, the mark is found.
    writeFile(makeFolder(root + "/brand") + "/wexla-manager-mark-dark.svg", "<svg");
    writeFile(root + "/wexla-manager-mark-dark.svg", square("#0000FF"));
    EXPECT_EQ(marks.mark(ColorScheme::dark), std::nullopt);
    writeFile(root + "/brand/wexla-manager-mark-dark.svg", square("#00FF00"));
    EXPECT_EQ(middleOf(marks.mark(ColorScheme::dark)), QColor(0x00FF00));

    // Each was read once.
    QFile::remove(light());
    // The blue square is still at the root, so looking for the dark mark again would give blue
    // instead of green.
    QFile::remove(root + "/brand/wexla-manager-mark-dark.svg");
    EXPECT_EQ(middleOf(marks.mark(ColorScheme::light)), QColor(0xFF0000));
    EXPECT_EQ(middleOf(marks.mark(ColorScheme::dark)), QColor(0x00FF00));
}

TEST_F(ThemeTest, TheTagLineIsSmallSemiboldAndSpacedOut)
{
    auto& lockup = show(new WexlaBrandLockup(40));
    const QFont font = lockup.tagLineFont();

    // Turns points into pixels, a point being 1/72 inch: at 96 dpi, 6.375 points are 8.5 pixels.
    EXPECT_DOUBLE_EQ(font.pointSizeF() * lockup.logicalDpiY() / 72, 8.5);
    EXPECT_EQ(font.weight(), QFont::DemiBold);
    // QFont keeps letter spacing in 64ths, so 1.3 comes back as about 1.297.
    EXPECT_NEAR(font.letterSpacing(), 1.3, 1.0 / 64);
    EXPECT_EQ(font.letterSpacingType(), QFont::AbsoluteSpacing);
}

TEST(UpdateSourceUI, NamesTheSourceOfALabel)
{
    // "Downloads" appears in both of the last two labels, so that word alone cannot tell a local
    // installer from a site.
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
