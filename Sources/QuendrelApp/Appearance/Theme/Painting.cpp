/*
 * Draws the pieces that controls share: bezels, cards, check boxes, chevrons and focus rings. A
 * control takes a `ControlState` of its widget and passes it to the painting functions, which look
 * up their colours at each call and so keep none of their own. The shapes come down to
 * `fillRounded`, `strokeRounded` and `strokeLine`, each of which opens a `PainterScope` before it
 * changes pen or brush. Later layers cover earlier ones, so the order of calls matters.
 */
#include "QuendrelApp/Appearance/Theme/Painting.h"

namespace wexla {

namespace {

void strokeLine(QPainter& painter, QPointF origin, const QPolygonF& points, Tint tint, double width)
{
    const PainterScope scope(painter);
    painter.setPen(QPen(color(tint), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points.translated(origin));
}

} // namespace

// Focus shows only once the window has been used from the keyboard, so a mere click draws no ring.
// A disabled widget never counts as hovered, even with the pointer over it.
ControlState ControlState::of(const QWidget& widget, bool pressed)
{
    return {
        .enabled = widget.isEnabled(),
        .hovered = widget.isEnabled() && widget.underMouse(),
        .pressed = pressed,
        .focused = widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange),
    };
}

PainterScope::PainterScope(QPainter& painter, bool enabled) : m_painter(painter)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (!enabled)
        painter.setOpacity(painter.opacity() * Metrics::disabledOpacity);
}

void fillRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& fill)
{
    const PainterScope scope(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect, radius, radius);
}

void fillCapsule(QPainter& painter, const QRectF& rect, const QColor& fill)
{
    // Half the shorter side rounds the ends fully: 60 by 20 gets a radius of 10.
    fillRounded(painter, rect, std::min(rect.width(), rect.height()) / 2, fill);
}

void strokeRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& line, double width)
{
    const PainterScope scope(painter);
    // A pen straddles its path, so the path moves inwards by half the width to keep the line
    // within `rect`. With width 2 and radius 6 it runs 1 further in at radius 5, and the outer
    // edge keeps its radius of 6.
    const double half = width / 2;
    painter.setPen(QPen(line, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(half, half, -half, -half), radius - half, radius - half);
}

void paintFocusRing(QPainter& painter, const QRectF& rect, double radius)
{
    strokeRounded(painter, rect, radius, color(Tint::accent), 2);
}

void paintBezel(QPainter& painter, const QRectF& rect, const ControlState& state)
{
    fillRounded(painter, rect, Metrics::controlRadius, color(Tint::control));
    // A thin layer over the fill, beneath the border. Pressed is tested first, as a pressed
    // control is usually hovered too.
    if (state.hovered || state.pressed)
        fillRounded(painter, rect, Metrics::controlRadius, color(Tint::primary, state.pressed ? 0.11 : 0.04));
    strokeRounded(painter, rect, Metrics::controlRadius, color(Tint::controlBorder));
    if (state.focused)
        paintFocusRing(painter, rect);
}

void paintAccentBezel(QPainter& painter, const QRectF& rect, const ControlState& state, Tint tint)
{
    // Qt takes these as percentages, so even at rest the fill is a little darker than the tint:
    // 108 divides its brightness by 1.08.
    const QColor fill = color(tint).darker(state.pressed ? 130 : state.hovered ? 118 : 108);
    fillRounded(painter, rect, Metrics::controlRadius, fill);
    // An accent ring would hardly show on an accent fill, so this one is light and lies 2 inside
    // the edge. The radius shrinks by the same 2, to 4, to follow the corner.
    if (state.focused)
        strokeRounded(painter, rect.adjusted(2, 2, -2, -2), Metrics::controlRadius - 2, color(Tint::onAccent),
                      1.5);
}

void paintCard(QPainter& painter, const QRectF& rect, bool selected)
{
    fillRounded(painter, rect, Metrics::cardRadius,
                selected ? color(Tint::accent, 0.18) : color(Tint::panel));
    strokeRounded(painter, rect, Metrics::cardRadius, color(selected ? Tint::accent : Tint::border),
                  selected ? 1.5 : 1);
}

void paintCheckBox(QPainter& painter, const QRectF& rect, Qt::CheckState check, const ControlState& state)
{
    constexpr double radius = 4;
    // Dims the whole box at once, as the scopes opened by the calls below start from this opacity.
    const PainterScope scope(painter, state.enabled);
    fillRounded(painter, rect, radius, color(check == Qt::Unchecked ? Tint::control : Tint::accent));
    if (check == Qt::Unchecked)
        strokeRounded(painter, rect, radius, color(Tint::tertiary, state.hovered ? 1 : 0.6));
    else if (check == Qt::Checked)
        paintCheckMark(painter, rect.center(), Tint::onAccent);
    else
        strokeLine(painter, rect.center(), QPolygonF({QPointF(-3.5, 0), QPointF(3.5, 0)}), Tint::onAccent,
                   1.8);
    // A filled box is in the accent colour already, so its ring needs another to stand out.
    if (state.focused)
        strokeRounded(painter, rect, radius, color(check == Qt::Unchecked ? Tint::accent : Tint::primary), 2);
}

void paintChevron(QPainter& painter, QPointF centre, Qt::ArrowType direction, Tint tint)
{
    // The y axis points down, so a positive angle turns clockwise: 90 takes the tip from (0, 1.6)
    // to (-1.6, 0), which is left. Any direction not named here points down.
    const double angle = direction == Qt::UpArrow      ? 180
                         : direction == Qt::LeftArrow  ? 90
                         : direction == Qt::RightArrow ? -90
                                                       : 0;
    const QPolygonF down({QPointF(-3.2, -1.6), QPointF(0, 1.6), QPointF(3.2, -1.6)});
    strokeLine(painter, centre, QTransform().rotate(angle).map(down), tint, 1.5);
}

// The points are fixed offsets from the centre, about 7 wide, so a larger box does not get a
// larger mark.
void paintCheckMark(QPainter& painter, QPointF centre, Tint tint)
{
    strokeLine(painter, centre, QPolygonF({QPointF(-3.6, 0.2), QPointF(-1.1, 2.8), QPointF(3.6, -2.8)}), tint,
               1.8);
}

} // namespace wexla
