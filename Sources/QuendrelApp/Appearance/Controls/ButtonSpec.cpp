/*
 * Measures and paints a button from its spec alone, so a widget and a button drawn as part of a
 * row can look the same. buttonSize and paintButton share the helpers for symbol, padding, title
 * style and content width, so the room that is asked for matches what is drawn. A metric changed
 * in a helper therefore reaches both. No state is kept between calls.
 */
#include "QuendrelApp/Appearance/Controls/ButtonSpec.h"

#include "QuendrelApp/Appearance/Theme/Symbols.h"
#include "QuendrelApp/Appearance/Theme/Typography.h"

namespace wexla {

namespace {

constexpr int chevronWidth = 13;

int heightOf(const ButtonSpec& spec)
{
    return spec.small ? Metrics::smallControlHeight : Metrics::controlHeight;
}

int symbolSide(const ButtonSpec& spec)
{
    // An icon button has a symbol two pixels larger, so a small one goes from 12 to 14.
    const int side = spec.small ? 12 : Metrics::symbolSize;
    return spec.title.isEmpty() ? side + 2 : side;
}

/// The symbol with the gap that follows it.
int symbolWidth(const ButtonSpec& spec)
{
    return spec.symbol.isEmpty() ? 0 : symbolSide(spec) + (spec.title.isEmpty() ? 0 : Metrics::close);
}

int padding(const ButtonSpec& spec)
{
    // The same gap at the sides as above and below makes an icon button about as wide as it is
    // high. A menu's chevron comes on top of that.
    if (spec.title.isEmpty())
        return (heightOf(spec) - symbolSide(spec)) / 2;
    if (spec.kind == ButtonKind::link)
        return Metrics::tight;
    if (spec.kind == ButtonKind::borderless)
        return Metrics::close;
    return spec.small ? 9 : Metrics::roomy;
}

Tint inkOf(const ButtonSpec& spec)
{
    switch (spec.kind) {
    case ButtonKind::prominent:
        return Tint::onAccent;
    case ButtonKind::destructive:
        return Tint::red;
    case ButtonKind::link:
        return Tint::accentText;
    case ButtonKind::borderless:
        return Tint::secondary;
    case ButtonKind::plain:
        break;
    }
    return Tint::primary;
}

TextStyle titleStyle(const ButtonSpec& spec)
{
    // The spec's own tint wins over the kind's. paintButton takes the symbol's and the chevron's
    // colour from this style too.
    return {spec.small ? TextRole::calloutMedium : TextRole::bodyMedium, spec.tint.value_or(inkOf(spec))};
}

int contentWidth(const ButtonSpec& spec, bool hasMenu)
{
    return symbolWidth(spec) + textWidth(spec.title, titleStyle(spec)) + (hasMenu ? chevronWidth : 0);
}

void paintFace(QPainter& painter, const QRect& rect, ButtonKind kind, const ControlState& state)
{
    if (kind == ButtonKind::prominent)
        return paintAccentBezel(painter, rect, state);
    if (kind == ButtonKind::plain || kind == ButtonKind::destructive)
        return paintBezel(painter, rect, state);
    // Borderless and link buttons are left here. Pressed wins over hovered, and at rest nothing is
    // filled.
    if (state.hovered || state.pressed)
        fillRounded(painter, rect, Metrics::controlRadius, color(Tint::primary, state.pressed ? 0.13 : 0.07));
    if (state.focused)
        paintFocusRing(painter, rect);
}

} // namespace

QSize buttonSize(const ButtonSpec& spec, bool hasMenu)
{
    return {contentWidth(spec, hasMenu) + 2 * padding(spec), heightOf(spec)};
}

void paintButton(QPainter& painter, const QRect& rect, const ButtonSpec& spec, const ControlState& state,
                 bool hasMenu)
{
    const PainterScope scope(painter, state.enabled);
    paintFace(painter, rect, spec.kind, state);

    // Spare width centres the content, and the padding is the least inset. With a content of 60
    // and a padding of 9, a width of 100 gives an inset of 20. A width of 70 would give 5, so 9 is
    // used and the content has to fit into 52.
    const int inset = std::max(padding(spec), (rect.width() - contentWidth(spec, hasMenu)) / 2);
    const QRect content = rect.adjusted(inset, 0, -inset, 0);
    const TextStyle style = titleStyle(spec);
    if (!spec.symbol.isEmpty())
        paintSymbol(painter, {content.left(), content.top(), symbolSide(spec), content.height()}, spec.symbol,
                    style.tint);
    // The title gets what is left between the symbol and the chevron, so it is the title that
    // gives way in a narrow button.
    paintText(painter, content.adjusted(symbolWidth(spec), 0, hasMenu ? -chevronWidth : 0, 0), spec.title,
              style);
    if (hasMenu)
        paintChevron(painter, {content.right() - 3.0, QRectF(content).center().y()}, Qt::DownArrow,
                     style.tint);
}

} // namespace wexla
