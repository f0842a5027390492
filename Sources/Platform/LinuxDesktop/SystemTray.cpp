#include "Platform/LinuxDesktop/SystemTray.h"

#include <QCursor>
#include <QMenu>

namespace wexla {

SystemTray::SystemTray()
{
    // By itself the icon answers only to the right button.
    QObject::connect(&m_icon, &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger && m_icon.contextMenu())
            m_icon.contextMenu()->popup(QCursor::pos());
    });
}

bool SystemTray::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTray::setLabel(const QIcon& icon, const QString& toolTip)
{
    m_icon.setIcon(icon);
    m_icon.setToolTip(toolTip);
}

void SystemTray::setMenu(QMenu* menu)
{
    if (menu)
        m_icon.setContextMenu(menu);
    m_icon.setVisible(menu != nullptr);
}

} // namespace wexla
