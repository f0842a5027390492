/*
 * Drives widgets with synthetic events and reads back what they show. Widgets are found by object
 * name and rows by id, and an action whose target is absent throws. Actions flush the event loop
 * when they are done and lookups flush it first, so a test sees the outcome of one step before it
 * takes the next. Rows are reached through the list's viewport, at positions computed from the
 * row's rectangle.
 */
#include "Helpers/Screens/Driving.h"

#include "QuendrelApp/Appearance/Cells/CellView.h"
#include "Support/Collections.h"
#include "Support/Paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>

namespace wexla::test {

namespace {

QString withoutDoubledAmpersands(QString text)
{
    // Qt takes a single ampersand for a shortcut mark and a doubled one for the character, so "Cut
    // && Paste" is read as "Cut & Paste".
    return text.replace("&&", "&");
}

QString textOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* label = qobject_cast<const SelectableLabel*>(widget))
        return label->text();
    // A button without text, such as one with just an icon, goes by its accessible name.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().isEmpty() ? button->accessibleName() : withoutDoubledAmpersands(button->text());
    // Other widgets give an empty string, which `visibleTexts` removes at its end.
    return qobject_cast<const CellView*>(widget) ? widget->accessibleName() : QString();
}

QWidget& findVisible(const QWidget& root, const QString& name)
{
    QWidget& widget = find(root, name);
    if (!widget.isVisible())
        throw Error(name + " is hidden");
    return widget;
}

const ListRow& rowOf(const RowList& list, const QString& id)
{
    const ListRow* const row = findFirst(list.rows(), [&](const ListRow& each) { return each.id == id; });
    if (!row)
        throw Error("No row has the id " + id);
    return *row;
}

/// A point in the row's padding, where none of its controls is.
QPoint revealRow(RowList& list, const QString& id)
{
    flushEvents();
    // `rowOf` refers into the list's own rows, so the distance from the first element is the row's
    // index: 2 for the third row.
    list.scrollTo(list.model()->index(int(&rowOf(list, id) - list.rows().data()), 0),
                  RowList::PositionAtCenter);
    // Read after the scroll, which may have moved the row.
    const QRect rect = list.rowRect(id);
    return {rect.center().x(), rect.top() + 7};
}

QAction* findItem(const QMenu& menu, const QString& item)
{
    for (QAction* action : menu.actions()) {
        // Submenus are searched before the item that opens them, so an inner entry wins over a
        // submenu title that matches too.
        if (QAction* const inner = action->menu() ? findItem(*action->menu(), item) : nullptr)
            return inner;
        if (action->objectName() == item || withoutDoubledAmpersands(action->text()) == item)
            return action;
    }
    return nullptr;
}

} // namespace

void showWindow(QWidget& window, QSize size)
{
    window.resize(size);
    window.show();
    window.activateWindow();
    // Activation arrives through the event loop and may take a while, and keyboard focus depends
    // on it.
    if (!waitUntil([&] { return QApplication::activeWindow() != nullptr; }))
        throw Error("The window did not become active");
    flushEvents();
}

void flushEvents()
{
    // Handling one batch of events can queue another, as when a layout leads to a repaint. The
    // number of rounds is fixed, so a widget that keeps updating itself can't hold this up
    // forever.
    constexpr int rounds = 4;
    for (int round = 0; round < rounds; ++round)
        drainEvents();
}

QWidget* findWidget(const QWidget& root, const QString& name)
{
    flushEvents();
    const QList<QWidget*> named = root.findChildren<QWidget*>(name);
    QWidget* const* const visible = findFirst(named, &QWidget::isVisible);
    // For an empty list `value(0)` is null, which callers get when no widget has the name.
    return visible ? *visible : named.value(0);
}

bool isShown(const QWidget& root, const QString& name)
{
    const QWidget* const widget = findWidget(root, name);
    return widget && widget->isVisible();
}

void click(const QWidget& root, const QString& name)
{
    QWidget& widget = findVisible(root, name);
    // These may be far wider than the part that takes a click.
    const bool hasIndicator = qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget);
    // A check box 400 wide and 20 high is clicked at (8, 10), where its centre would be (199, 9).
    QTest::mouseClick(&widget, Qt::LeftButton, {},
                      hasIndicator ? QPoint(8, widget.height() / 2) : widget.rect().center());
    flushEvents();
}

void typeText(const QWidget& root, const QString& name, const QString& text)
{
    QWidget& field = findVisible(root, name);
    field.setFocus();
    // Selects and deletes the old text, which the new text would otherwise be added to.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Backspace);
    // An input method commit delivers the whole string in one event, so characters that no single
    // key produces work too.
    QInputMethodEvent input;
    input.setCommitString(text);
    QApplication::sendEvent(&field, &input);
    flushEvents();
}

void pressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // A window where nothing has the focus gets the key itself.
    QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, key, modifiers);
    flushEvents();
}

void dropFile(QWidget& target, const QString& path)
{
    dropURL(target, QUrl::fromLocalFile(path));
}

void dropURL(QWidget& target, const QUrl& url)
{
    QMimeData data;
    data.setUrls({url});
    // `sendEvent` delivers before it returns, so the data and both events can live on the stack.
    // The drop follows whatever the target answers to the enter event.
    QDragEnterEvent enter(target.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(target.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&target, &drop);
    flushEvents();
}

QStringList visibleTexts(const QWidget& root)
{
    flushEvents();
    QStringList texts;
    for (const QWidget* widget : filtered(root.findChildren<QWidget*>(), &QWidget::isVisible)) {
        texts << textOf(widget);
        // A list adds the text of all its rows, including those scrolled out of view.
        if (const auto* list = qobject_cast<const RowList*>(widget))
            texts << mapped<QStringList>(list->rows(),
                                         [](const ListRow& row) { return row.content().accessibleText(); });
    }
    texts.removeAll(QString());
    return texts;
}

QStringList rowIDs(const RowList& list)
{
    flushEvents();
    return mapped<QStringList>(list.rows(), &ListRow::id);
}

QString rowText(const RowList& list, const QString& id)
{
    flushEvents();
    return rowOf(list, id).content().accessibleText();
}

void clickRow(RowList& list, const QString& id, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, revealRow(list, id));
    flushEvents();
}

void clickInRow(RowList& list, const QString& id, const QString& controlName)
{
    // Called for the scroll alone: the control's rectangle is looked up afterwards, where the row
    // then is.
    revealRow(list, id);
    const QRect control = list.controlRect(id, controlName);
    if (control.isEmpty())
        throw Error("The row " + id + " has no control named " + controlName);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, control.center());
    flushEvents();
}

QMenu& openRowMenu(RowList& list, const QString& id)
{
    const QPoint position = revealRow(list, id);
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, list.viewport()->mapToGlobal(position));
    QApplication::sendEvent(list.viewport(), &event);
    // Reached only if the list opens its menu without blocking, since `sendEvent` waits for the
    // handler to return.
    return currentMenu();
}

Sheet* currentSheet()
{
    flushEvents();
    // Null as well when the active modal widget is not a `Sheet`.
    return qobject_cast<Sheet*>(QApplication::activeModalWidget());
}

Sheet& sheet()
{
    Sheet* const open = currentSheet();
    if (!open)
        throw Error("No sheet is open");
    return *open;
}

QMenu& currentMenu()
{
    flushEvents();
    auto* const menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        throw Error("No menu is open");
    return *menu;
}

QStringList menuTitles(const QMenu& menu)
{
    const QList<QAction*> items = filtered(menu.actions(), std::not_fn(&QAction::isSeparator));
    return mapped<QStringList>(
        items, [](const QAction* action) { return withoutDoubledAmpersands(action->text()); });
}

void choose(QMenu& menu, const QString& item)
{
    QAction* const action = findItem(menu, item);
    if (!action)
        throw Error("The menu has no item " + item);
    // The item is found first and triggered once the popup is gone, so what it opens doesn't
    // compete with an open menu.
    menu.close();
    action->trigger();
    flushEvents();
}

void saveScreenshot(QWidget& widget, const QString& path)
{
    flushEvents();
    makeFolder(Paths::parent(path));
    // The format follows from the suffix of the path.
    if (!widget.grab().save(path))
        throw Error("Cannot write " + path);
}

} // namespace wexla::test
