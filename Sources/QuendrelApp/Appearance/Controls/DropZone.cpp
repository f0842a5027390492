/*
 * Follows the drags over its host through an event filter, and shows itself as an outline on top
 * of the host while it would accept what is held there. Hovering and dropping ask the same accept,
 * so the outline agrees with what a drop will do. The links of an accepted drop go to deliver from
 * the event loop, after the drop event has been handled.
 */
#include "QuendrelApp/Appearance/Controls/DropZone.h"

#include "QuendrelApp/Appearance/Theme/Painting.h"
#include "Support/Collections.h"

#include <QDropEvent>
#include <QMimeData>

namespace wexla {

DropZone::DropZone(QWidget* host, std::function<void(const QString&)> action, std::function<void()> onNoFile)
    : QWidget(host), m_action(std::move(action)), m_onNoFile(std::move(onNoFile))
{
    // Keeps the outline from becoming the widget under the pointer, so the host goes on receiving
    // the drag.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    host->setAcceptDrops(true);
    host->installEventFilter(this);
}

bool DropZone::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // Done anew for each event, since the host may have been resized or given new children.
        setGeometry(parentWidget()->rect());
        raise();
        setVisible(accept(*static_cast<QDropEvent*>(event)));
        return true;
    case QEvent::DragLeave:
        hide();
        return true;
    case QEvent::Drop:
        hide();
        // The links are copied because the event and its data are gone when the queued call runs.
        // With this as its context, the call is dropped if the zone is destroyed first.
        if (auto& drop = *static_cast<QDropEvent*>(event); accept(drop))
            QMetaObject::invokeMethod(
                this, [this, urls = drop.mimeData()->urls()] { deliver(urls); }, Qt::QueuedConnection);
        return true;
    default:
        return false;
    }
}

/// Always as a copy: after a move the drag's source deletes the file.
bool DropZone::accept(QDropEvent& event) const
{
    const QList<QUrl> urls = event.mimeData()->urls();
    event.setDropAction(Qt::CopyAction);
    event.setAccepted(m_onNoFile ? !urls.isEmpty() : std::ranges::any_of(urls, &QUrl::isLocalFile));
    return event.isAccepted();
}

void DropZone::deliver(const QList<QUrl>& urls) const
{
    // Without an onNoFile, accept lets through only drops that have a local file, so the other
    // branch is reached only when there is one.
    if (const QUrl* const file = findFirst(urls, &QUrl::isLocalFile))
        m_action(file->toLocalFile());
    else
        m_onNoFile();
}

void DropZone::paintEvent(QPaintEvent*)
{
    const QRect outline = rect().adjusted(4, 4, -4, -4);
    QPainter painter(this);
    fillRounded(painter, outline, 8, color(Tint::accent, 0.06));
    paintFocusRing(painter, outline, 8);
}

} // namespace wexla
