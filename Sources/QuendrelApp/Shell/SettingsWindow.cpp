/*
 * Puts two settings pages in tabs and gives the window a fixed size that suits the current one. A
 * tab widget normally reserves room for its largest page, so each page reports a size only while
 * it is marked as shown. Every change of tab moves that mark, renews the layout and then sets the
 * window's height.
 */
#include "QuendrelApp/Shell/SettingsWindow.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Appearance/ThemeSettingsView.h"
#include "QuendrelApp/Shell/LanguageSettingsView.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QTabWidget>

namespace wexla {

namespace {

/// A tab that asks for room only while it is shown, so that a short one is not as tall as the tallest.
class Page : public QWidget {
public:
    explicit Page(QWidget* content)
    {
        setLayout(Layout::stack({content}));
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void setShown(bool shown)
    {
        m_isShown = shown;
        // Makes the layouts around the page drop the size they remember for it and ask again.
        updateGeometry();
    }

    // An invalid size, like a height of 0, asks for nothing. With pages 300 and 500 high, the
    // first would otherwise be shown at 500 too.
    QSize sizeHint() const override { return m_isShown ? QWidget::sizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return m_isShown ? QWidget::minimumSizeHint() : QSize(); }
    int heightForWidth(int width) const override
    {
        return m_isShown ? layout()->totalHeightForWidth(width) : 0;
    }

private:
    bool m_isShown = false;
};

} // namespace

SettingsWindow::SettingsWindow(LanguageSelection& languageSelection, WexlaThemeManager& themeManager)
{
    setObjectName("settings");
    setWindowTitle(localized("Settings"));
    // Its size follows the tab that is shown, so there is nothing to maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* tabs = new QTabWidget;
    tabs->setObjectName("settingsTabs");
    tabs->setAccessibleName(localized("Settings"));
    tabs->addTab(new Page(new LanguageSettingsView(languageSelection)), symbolIcon("gearshape"),
                 withoutMnemonic(localized("General")));
    tabs->addTab(new Page(new ThemeSettingsView(themeManager)), symbolIcon("paintpalette"),
                 withoutMnemonic(localized("Appearance")));
    setLayout(Layout::column({tabs}, {.margins = {0, Metrics::roomy, 0, 0}}));

    connect(tabs, &QTabWidget::currentChanged, this, [this, tabs] { fitTo(*tabs); });
    // The first tab became current while it was being added, before the signal was connected, so
    // the first fit is made by hand.
    fitTo(*tabs);
}

void SettingsWindow::fitTo(QTabWidget& tabs)
{
    // The cast holds only as long as each tab added above is a Page.
    for (int index = 0; index < tabs.count(); ++index)
        static_cast<Page*>(tabs.widget(index))->setShown(index == tabs.currentIndex());
    tabs.updateGeometry();
    // The layout must take in the changed pages before its height is read below.
    layout()->activate();
    constexpr int width = 560;
    setFixedSize(width, layout()->totalHeightForWidth(width));
}

} // namespace wexla
