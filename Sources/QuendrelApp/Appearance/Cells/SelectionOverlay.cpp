#include "QuendrelApp/Appearance/Cells/SelectionOverlay.h"

#include <QApplication>
#include <QMouseEvent>

namespace wexla {

SelectionOverlay::SelectionOverlay(const PlacedCell& placed, QWidget* host, const QMouseEvent& press)
    : SelectableLabel(placed.cell->text, *placed.cell->selectableStyle, "selectionOverlay")
{
    setParent(host);
    setGeometry(placed.rect);
    show();
    setFocus(Qt::MouseFocusReason);
    // The host keeps the mouse until the button is released.
    host->installEventFilter(this);
    takeOver(press);
}

void SelectionOverlay::dismiss()
{
    if (hasFocus())
        parentWidget()->setFocus();
    hide();
    deleteLater();
}

bool SelectionOverlay::eventFilter(QObject* watched, QEvent* event)
{
    const bool isRelease = event->type() == QEvent::MouseButtonRelease;
    // What this widget ignores comes back up to the host, no longer as the system's own event.
    if (watched != parent() || !event->spontaneous() || !(isRelease || event->type() == QEvent::MouseMove))
        return SelectableLabel::eventFilter(watched, event);
    if (isRelease)
        watched->removeEventFilter(this);
    takeOver(*static_cast<QMouseEvent*>(event));
    return true;
}

void SelectionOverlay::focusOutEvent(QFocusEvent* event)
{
    SelectableLabel::focusOutEvent(event);
    // Its own context menu takes the focus too.
    if (event->reason() != Qt::PopupFocusReason)
        dismiss();
}

void SelectionOverlay::takeOver(const QMouseEvent& event)
{
    QMouseEvent local(event.type(), event.position() - pos(), event.globalPosition(), event.button(),
                      event.buttons(), event.modifiers());
    QApplication::sendEvent(viewport(), &local);
}

} // namespace wexla
