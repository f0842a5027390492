/*
 * Puts the shared menus above the library view, mirrors that view's title and keeps the window's
 * geometry in the user defaults. The geometry is read at the end of construction and written on
 * destruction or whenever saveFrame is called.
 */
#include "QuendrelApp/Shell/MainWindow.h"

#include "Platform/UserDefaults.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Library/ContentView.h"

#include <QMenuBar>
#include <QScreen>

namespace wexla {
namespace {

constexpr auto frameKey = "mainWindowFrame";
constexpr QSize defaultSize(1240, 900);
constexpr QSize minimumContentSize(1040, 520);

} // namespace

MainWindow::MainWindow(ScanModel& model, const ScreenServices& services, const QList<QMenu*>& menus)
    : m_content(new ContentView(model, services, this))
{
    setObjectName("main");

    auto* menuBar = new QMenuBar;
    for (QMenu* menu : menus)
        menuBar->addMenu(menu);
    m_content->setMinimumSize(minimumContentSize);
    setLayout(Layout::stack({m_content}));
    // The layout has to be installed first, as layout() is null before that.
    layout()->setMenuBar(menuBar);

    showTitle(m_content->title());
    connect(m_content, &ContentView::titleChanged, this, &MainWindow::showTitle);
    restoreFrame();
}

MainWindow::~MainWindow()
{
    saveFrame();
}

void MainWindow::saveFrame()
{
    // The geometry is binary, so it is stored as Base64 text.
    UserDefaults::standard().set(frameKey, QString::fromLatin1(saveGeometry().toBase64()));
}

void MainWindow::showTitle(QString title)
{
    // A list may be named anything, and a single "[*]" is Qt's mark for unsaved changes.
    setWindowTitle(title.replace("[*]", "[*][*]"));
}

void MainWindow::restoreFrame()
{
    const QString frame = UserDefaults::standard().text(frameKey).value_or("");
    // A missing or unusable value makes this fail. On an available area of 1366 by 768, the
    // default then shrinks from 1240 by 900 to 1240 by 730.
    if (!restoreGeometry(QByteArray::fromBase64(frame.toLatin1())))
        resize(defaultSize.boundedTo(screen()->availableSize() * 0.95));
}

} // namespace wexla
