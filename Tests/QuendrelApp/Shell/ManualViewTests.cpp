#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Shell/ManualView.h"
#include "QuendrelApp/Shell/MarkdownView.h"

#include <QTextBlock>

namespace wexla::test {
namespace {

using ManualViewTest = ScreenTest;

TEST_F(ManualViewTest, OnlySafeLinksLeaveTheManual)
{
    auto& text = find<MarkdownView>(show(new ManualView(workspace, {})), "manualText");

    for (const char* link : {"http://a.example", "file:///etc/passwd", "https://me@a.example", "#vault",
                             "https://a.example", "mailto:me@a.example"})
        Q_EMIT text.anchorClicked(QUrl(link));

    EXPECT_EQ(workspace.openedURLs, (QList{QUrl("https://a.example"), QUrl("mailto:me@a.example")}));
}

TEST_F(ManualViewTest, AFragmentScrollsToItsHeadingAndMarkupIsText)
{
    const QString filler = QString("Open <name> here.\n\n").repeated(60);
    auto& view = show(new MarkdownView("# Top\n\n" + filler + "## Größe & Format\n\n" + filler));
    const auto lineAtTop = [&] { return view.cursorForPosition({40, 24}).block().text(); };
    EXPECT_EQ(view.toPlainText().count("Open <name> here."), 120);
    EXPECT_EQ(lineAtTop(), "Top");

    view.scrollToHeading("größe--format");
    EXPECT_EQ(lineAtTop(), "Größe & Format");

    themeManager.setTheme(WexlaTheme::studioGraphite);
    flushEvents();
    EXPECT_EQ(lineAtTop(), "Größe & Format");
}

} // namespace
} // namespace wexla::test
