#include "Platform/LinuxDesktop/DesktopAlerts.h"

#include "Support/Text.h"

#include <QMessageBox>
#include <QPushButton>

namespace wexla {

namespace {

QMessageBox::Icon iconOf(ModalAlert::Style style)
{
    if (style == ModalAlert::Style::informational)
        return QMessageBox::Information;
    return style == ModalAlert::Style::warning ? QMessageBox::Warning : QMessageBox::Critical;
}

} // namespace

int DesktopAlerts::run(const ModalAlert& alert)
{
    QMessageBox box;
    box.setIcon(iconOf(alert.style));
    box.setTextFormat(Qt::RichText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setText("<p><b>" + Text::escapedForHtml(alert.title) + "</b></p><p style='white-space:pre-wrap'>"
                + Text::escapedForHtml(alert.message) + "</p>");

    QList<QPushButton*> buttons;
    for (QString title : alert.buttons)
        buttons << box.addButton(title.replace("&", "&&"), QMessageBox::ActionRole);
    if (!buttons.isEmpty()) {
        box.setDefaultButton(buttons.first());
        box.setEscapeButton(buttons.last());
    }

    box.exec();
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return int(chosen < 0 ? buttons.size() - 1 : chosen);
}

} // namespace wexla
