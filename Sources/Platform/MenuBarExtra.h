#pragma once

#include <QString>

class QIcon;
class QMenu;

namespace wexla {

/// The application's icon and menu in the system's menu bar or tray.
class MenuBarExtra {
public:
    virtual ~MenuBarExtra() = default;

    /// Whether the desktop has a place for it at the moment.
    virtual bool isAvailable() const = 0;

    virtual void setLabel(const QIcon& icon, const QString& toolTip) = 0;
    /// It is shown for as long as it has a menu, which stays the caller's.
    virtual void setMenu(QMenu* menu) = 0;
};

} // namespace wexla
