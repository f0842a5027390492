#pragma once

#include "QuendrelApp/Appearance/Controls/ButtonSpec.h"

#include <QMenu>

namespace wexla {

struct MenuItem {
    /// The action's object name.
    QString name;
    /// Plain text: an "&" is shown.
    QString title;
    QString symbol;
    bool destructive = false;
    bool enabled = true;
    /// Makes it an item with a check mark.
    std::optional<bool> checked;
};

QAction* addMenuItem(QMenu& menu, const MenuItem& item, const Action& action = {});
QMenu& addSubmenu(QMenu& menu, const MenuItem& item);

/// An empty context menu that opens once the caller has filled it, and deletes itself when it closes.
QMenu& contextMenu(QWidget* parent, QPoint globalPosition);

} // namespace wexla
