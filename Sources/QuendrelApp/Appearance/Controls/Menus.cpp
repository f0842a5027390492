/*
 * Fills menus from item descriptions and opens context menus without blocking the caller. Actions
 * and submenus share `describe`, so both get their name, title, icon and state in the same way.
 */
#include "QuendrelApp/Appearance/Controls/Menus.h"

#include "QuendrelApp/Appearance/Theme/Symbols.h"
#include "QuendrelApp/Appearance/Theme/Typography.h"

namespace wexla {

namespace {

void describe(QAction& action, const MenuItem& item)
{
    constexpr int widestTitle = 480;
    action.setObjectName(item.name);
    action.setText(withoutMnemonic(textLines(item.title, {}, widestTitle).first()));
    action.setIcon(symbolIcon(item.symbol, item.destructive ? Tint::red : Tint::secondary));
    action.setEnabled(item.enabled);
    action.setCheckable(item.checked.has_value());
    action.setChecked(item.checked.value_or(false));
}

} // namespace

// The action is also the connection's context, so the callback goes when the menu item does.
// Without a callback nothing is connected.
QAction* addMenuItem(QMenu& menu, const MenuItem& item, const Action& action)
{
    QAction* const result = menu.addAction(QString());
    describe(*result, item);
    if (action)
        QObject::connect(result, &QAction::triggered, result, action);
    return result;
}

QMenu& addSubmenu(QMenu& menu, const MenuItem& item)
{
    QMenu* const submenu = menu.addMenu(QString());
    describe(*submenu->menuAction(), item);
    return *submenu;
}

QMenu& contextMenu(QWidget* parent, QPoint globalPosition)
{
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto open = [menu, globalPosition] {
        if (menu->isEmpty())
            menu->deleteLater();
        else
            menu->popup(globalPosition);
    };
    // Queued, so it runs only after the caller has returned to the event loop and filled the menu.
    // One left empty never opens, so it would never close and delete itself; `open` deletes it
    // instead.
    QMetaObject::invokeMethod(menu, open, Qt::QueuedConnection);
    return *menu;
}

} // namespace wexla
