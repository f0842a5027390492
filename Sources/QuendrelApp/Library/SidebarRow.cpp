#include "QuendrelApp/Library/SidebarRow.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Library/PluginDragPayload.h"

#include <QDropEvent>

namespace wexla {

SidebarRow::SidebarRow(const QString& name, Content content) : m_content(std::move(content))
{
    setObjectName(name);
    setText(withoutMnemonic(m_content.title));
    setCheckable(true);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void SidebarRow::setCountText(const QString& text)
{
    m_countText = text;
    setAccessibleDescription(text);
    update();
}

void SidebarRow::setDropAction(DropAction action)
{
    m_dropAction = std::move(action);
    setAcceptDrops(true);
}

QSize SidebarRow::sizeHint() const
{
    return {label().width, Metrics::tableRowHeight};
}

void SidebarRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ControlState state = ControlState::of(*this, isDown());
    if (m_dropLabel)
        fillRounded(painter, rect(), Metrics::controlRadius, color(Tint::accent, 0.18));
    else if (isChecked() || state.hovered)
        fillRounded(painter, rect(), Metrics::controlRadius,
                    color(isChecked() ? Tint::selection : Tint::hover));
    if (state.focused)
        paintFocusRing(painter, rect());
    paintCell(painter, rect(), label());
}

void SidebarRow::dragEnterEvent(QDragEnterEvent* event)
{
    const QStringList ids = PluginDragPayload::pasteboardIDs(*event->mimeData());
    if (ids.isEmpty())
        return;
    setDropLabel(m_dropAction.label(ids.size()));
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void SidebarRow::dragLeaveEvent(QDragLeaveEvent*)
{
    setDropLabel(std::nullopt);
}

void SidebarRow::dropEvent(QDropEvent* event)
{
    setDropLabel(std::nullopt);
    event->setDropAction(Qt::CopyAction);
    event->accept();
    m_dropAction.perform(PluginDragPayload::pasteboardIDs(*event->mimeData()));
}

Cell SidebarRow::label() const
{
    constexpr int symbolSide = 15;
    const bool isAccented = m_dropLabel || (isChecked() && m_content.tint == Tint::secondary);
    const TextStyle trailing = m_dropLabel ? TextStyle{TextRole::captionStrong, Tint::accentText}
                                           : TextStyle{TextRole::callout, Tint::tertiary};
    Cell trailingCell = Cells::text(trailingText(), trailing);
    // A long title gives way to the count, but shares the room with a drop's label.
    trailingCell.shrinks = m_dropLabel.has_value();

    return Cells::row(
               {Cells::symbol(m_content.symbol, isAccented ? Tint::accentText : m_content.tint, symbolSide),
                Cells::text(m_content.title, {isChecked() ? TextRole::bodyMedium : TextRole::body}).growing(),
                std::move(trailingCell)},
               {.spacing = Metrics::spacing})
        .padded({Metrics::spacing, 0, Metrics::spacing, 0});
}

void SidebarRow::setDropLabel(std::optional<QString> text)
{
    m_dropLabel = std::move(text);
    update();
}

} // namespace wexla
