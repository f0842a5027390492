/*
 * Draws a checkable sidebar row by hand and takes plug-ins dropped on it. Painting, the size hint
 * and the trailing text derive from the same few fields, so the setters for the count, the warning
 * and the drop count only store a value and ask for a repaint. A drag sets the drop count on
 * entering, which switches the row to its drop look, and leaving or dropping clears it. The drop
 * itself is passed to the action given by the row's owner.
 */
#include "QuendrelApp/Library/SidebarRow.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Library/PluginDragPayload.h"

#include <QDropEvent>

namespace wexla {

namespace {

constexpr int symbolSide = 15;
constexpr TextStyle dropStyle{TextRole::captionStrong, Tint::accentText};

} // namespace

SidebarRow::SidebarRow(const QString& name, Content content) : m_content(std::move(content))
{
    setObjectName(name);
    setText(withoutMnemonic(m_content.title));
    setCheckable(true);
    // Makes Qt repaint the row when the pointer enters or leaves, which the hover fill in
    // paintEvent relies on.
    setAttribute(Qt::WA_Hover);
    // The layout alone decides the width, so a long title can't widen the sidebar.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void SidebarRow::setCountText(const QString& text)
{
    m_countText = text;
    // A standing warning outranks the count, so a new count must not replace it in what a screen
    // reader says.
    setAccessibleDescription(m_warning.value_or(text));
    update();
}

void SidebarRow::setWarning(const std::optional<QString>& warning)
{
    if (warning == m_warning)
        return;
    m_warning = warning;
    setAccessibleDescription(warning.value_or(m_countText));
    setHelp(this, warning.value_or(QString()));
    update();
}

void SidebarRow::setDropAction(DropAction action)
{
    // Drops are accepted only from here on, so a drop count is never set without an action to
    // label it.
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
    // A held drag outranks the checked fill, and the checked fill outranks hovering.
    if (m_dropCount)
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
    // Left unaccepted, the drag is refused, and Qt then sends this row neither a leave nor a drop
    // for it.
    if (ids.isEmpty())
        return;
    setDropCount(ids.size());
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void SidebarRow::dragLeaveEvent(QDragLeaveEvent*)
{
    setDropCount(std::nullopt);
}

void SidebarRow::dropEvent(QDropEvent* event)
{
    setDropCount(std::nullopt);
    event->setDropAction(Qt::CopyAction);
    event->accept();
    m_dropAction.perform(PluginDragPayload::pasteboardIDs(*event->mimeData()));
}

Cell SidebarRow::label() const
{
    const std::optional<QString> drop = dropLabel();
    const bool isAccented = drop || (isChecked() && m_content.tint == Tint::secondary);
    const TextStyle trailing = drop ? dropStyle : TextStyle{TextRole::callout, Tint::tertiary};
    Cell trailingCell = m_warning && !drop ? Cells::symbol("exclamationmark.triangle", Tint::warn, symbolSide)
                                           : Cells::text(trailingText(), trailing);
    // A long title gives way to the count, and to a drop's label, which was made to fit.
    trailingCell.shrinks = false;

    return Cells::row(
               {Cells::symbol(m_content.symbol, isAccented ? Tint::accentText : m_content.tint, symbolSide),
                Cells::text(m_content.title, {isChecked() ? TextRole::bodyMedium : TextRole::body}).growing(),
                std::move(trailingCell)},
               {.spacing = Metrics::spacing})
        .padded({Metrics::spacing, 0, Metrics::spacing, 0});
}

std::optional<QString> SidebarRow::dropLabel() const
{
    if (!m_dropCount)
        return std::nullopt;
    const QString& title = m_content.title;
    const auto labelFor = [&](const QString& shortTitle) {
        return m_dropAction.label(*m_dropCount, shortTitle);
    };

    // The sentence stays whole, and the title within it is shortened, as it is all the label says of
    // the row. The title beside it gives way first, since the label names the row itself.
    const int room = width() - 4 * Metrics::spacing - symbolSide;
    if (textWidth(labelFor(title), dropStyle) <= room)
        return labelFor(title);

    // Bisects for the widest title that still fits: the full width is known to be too wide, and
    // zero is taken as fitting. For a title 100 wide, 50 is tried first, then 75 if that fits or
    // 25 if not, until the bounds are one apart. If nothing fits, the title is elided to zero and
    // the label is returned all the same.
    int fits = 0;
    int tooWide = textWidth(title, dropStyle);
    while (tooWide - fits > 1) {
        const int middle = (fits + tooWide) / 2;
        const bool doesFit = textWidth(labelFor(elided(title, dropStyle, middle)), dropStyle) <= room;
        (doesFit ? fits : tooWide) = middle;
    }
    return labelFor(elided(title, dropStyle, fits));
}

void SidebarRow::setDropCount(std::optional<qsizetype> count)
{
    m_dropCount = count;
    update();
}

} // namespace wexla
