#pragma once

// Works a screen as a user would. Whatever is not there to be worked throws, which fails the test.

#include "Helpers/Testing.h"
#include "QuendrelApp/Appearance/Cells/RowList.h"
#include "QuendrelApp/Appearance/Controls/Sheet.h"

#include <QMenu>

namespace wexla::test {

void showWindow(QWidget& window, QSize size);

/// Lets queued updates, and the layouts that they cause, take place.
void flushEvents();

/// The descendant of that name, a visible one before a hidden one; null if there is none.
QWidget* findWidget(const QWidget& root, const QString& name);

template <class Widget = QWidget>
Widget& find(const QWidget& root, const QString& name)
{
    auto* const widget = dynamic_cast<Widget*>(findWidget(root, name));
    if (!widget)
        throw Error("No widget of the expected type is named " + name);
    return *widget;
}

bool isShown(const QWidget& root, const QString& name);

/// A real click on a visible control. On a disabled one nothing happens.
void click(const QWidget& root, const QString& name);
/// Replaces the text of a field by typing.
void typeText(const QWidget& root, const QString& name, const QString& text);
/// To the widget of that window which has the focus.
void pressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void dropFile(QWidget& target, const QString& path);
void dropURL(QWidget& target, const QUrl& url);

/// Of every visible label, button and cell, and of every row of a visible `RowList`.
QStringList visibleTexts(const QWidget& root);

QStringList rowIDs(const RowList& list);
QString rowText(const RowList& list, const QString& id);
void clickRow(RowList& list, const QString& id, Qt::KeyboardModifiers modifiers = {});
void clickInRow(RowList& list, const QString& id, const QString& controlName);
QMenu& openRowMenu(RowList& list, const QString& id);

/// The topmost open sheet or alert, or null.
Sheet* currentSheet();
Sheet& sheet();

/// The context menu that is open.
QMenu& currentMenu();
/// The titles as the user reads them, without the separators.
QStringList menuTitles(const QMenu& menu);
/// By object name or title, also in submenus; the menu closes first.
void choose(QMenu& menu, const QString& item);

void saveScreenshot(QWidget& widget, const QString& path);

} // namespace wexla::test
