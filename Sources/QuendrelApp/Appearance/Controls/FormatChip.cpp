/*
 * A checkable capsule whose text, tint and checked state come in together through setContent,
 * which the constructor calls first. A click does not toggle it, so the owner has to answer the
 * action with new content for the selection to change.
 */
#include "QuendrelApp/Appearance/Controls/FormatChip.h"

#include "QuendrelApp/Appearance/Theme/Typography.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {

FormatChip::FormatChip(const Content& content, const Action& action)
{
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    setContent(content);
    connect(this, &FormatChip::clicked, this, action);
}

void FormatChip::setContent(const Content& content)
{
    m_tint = content.tint;
    setObjectName("chip-" + content.label);
    setText(localized("%@ %lld", content.label, content.count));
    // This emits no clicked signal, so the action may itself call setContent without being run
    // again.
    setChecked(content.selected);
    update();
}

QSize FormatChip::sizeHint() const
{
    // Measured in the strong style even while unselected, so the chip keeps its width when it is
    // selected. The 20 leaves 10 on either side.
    return {textWidth(text(), {TextRole::captionStrong}) + 20, Metrics::smallControlHeight};
}

void FormatChip::paintEvent(QPaintEvent*)
{
    const ControlState state = ControlState::of(*this);
    QPainter painter(this);
    const PainterScope scope(painter, state.enabled);
    fillCapsule(painter, rect(), isChecked() ? color(m_tint, 0.22) : color(Tint::muted));
    if (state.hovered)
        fillCapsule(painter, rect(), color(Tint::hover));
    if (state.focused)
        paintFocusRing(painter, rect(), height() / 2.0);
    paintText(painter, rect(), text(),
              {.role = isChecked() ? TextRole::captionStrong : TextRole::caption,
               .tint = isChecked() ? m_tint : Tint::secondary,
               .alignment = Qt::AlignHCenter});
}

} // namespace wexla
