#pragma once

#include "Platform/MenuBarExtra.h"

#include <QSystemTrayIcon>

namespace wexla {

class SystemTray : public MenuBarExtra {
public:
    SystemTray();

    bool isAvailable() const override;
    void setLabel(const QIcon& icon, const QString& toolTip) override;
    void setMenu(QMenu* menu) override;

private:
    QSystemTrayIcon m_icon;
};

} // namespace wexla
