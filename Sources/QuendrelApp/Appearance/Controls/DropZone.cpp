#include "QuendrelApp/Appearance/Controls/DropZone.h"

#include "QuendrelApp/Appearance/Theme/Painting.h"

#include <QDropEvent>
#include <QMimeData>

namespace wexla {

namespace {

/// Takes the drag if it carries a file, and always as a copy: after a move its source deletes the file.
std::optional<QString> acceptFile(QDropEvent& event)
{
    for (const QUrl& url : event.mimeData()->urls()) {
        if (url.isLocalFile()) {
            event.setDropAction(Qt::CopyAction);
            event.accept();
            return url.toLocalFile();
        }
    }
    event.ignore();
    return std::nullopt;
}

} // namespace

DropZone::DropZone(QWidget* host, std::function<void(const QString&)> action)
    : QWidget(host), m_action(std::move(action))
{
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
        setGeometry(parentWidget()->rect());
        raise();
        setVisible(acceptFile(*static_cast<QDropEvent*>(event)).has_value());
        return true;
    case QEvent::DragLeave:
        hide();
        return true;
    case QEvent::Drop:
        hide();
        if (const auto path = acceptFile(*static_cast<QDropEvent*>(event)))
            QMetaObject::invokeMethod(
                this, [this, path] { m_action(*path); }, Qt::QueuedConnection);
        return true;
    default:
        return false;
    }
}

void DropZone::paintEvent(QPaintEvent*)
{
    const QRect outline = rect().adjusted(4, 4, -4, -4);
    QPainter painter(this);
    fillRounded(painter, outline, 8, color(Tint::accent, 0.06));
    paintFocusRing(painter, outline, 8);
}

} // namespace wexla
