/*
 * Holds the one current set of theme tokens with its scheme, and answers every request for a tint
 * from it. A tint is either taken from the tokens, chosen from a light and dark pair, or fixed for
 * all themes. Because the answer is worked out at each call, new colours take effect at the next
 * request, while a QColor fetched earlier keeps its old value.
 */
#include "QuendrelApp/Appearance/Theme/Tint.h"

namespace wexla {

namespace {

struct Colors {
    WexlaThemeTokens tokens;
    ColorScheme scheme;
};

Colors& current()
{
    // The light system theme stands until the first call of setCurrentColors. Being local, it is
    // made at first use, whatever the order of static initialisation.
    static Colors colors{tokens(WexlaTheme::system, ColorScheme::light), ColorScheme::light};
    return colors;
}

QColor byScheme(QRgb light, QRgb dark)
{
    // Unlike the QColor constructor that takes a QRgb, fromRgba keeps the alpha byte, so the pairs
    // below need all eight digits.
    return QColor::fromRgba(current().scheme == ColorScheme::dark ? dark : light);
}

} // namespace

QColor color(Tint tint)
{
    const WexlaThemeTokens& tokens = current().tokens;
    // clang-format off
    switch (tint) {
    case Tint::primary:       return tokens.text;
    case Tint::secondary:     return tokens.secondaryText;
    case Tint::tertiary:      return byScheme(0xFF8A8A90, 0xFF7C7C85);
    case Tint::onAccent:      return Qt::white;
    case Tint::accentText:    return byScheme(0xFF7E2CB8, 0xFFCB8BF0);
    case Tint::accent:        return QColor(0xAF52DE);
    case Tint::ok:            return QColor(0x1F8A4C);
    case Tint::warn:          return byScheme(0xFFA66A00, 0xFFF2B705);
    case Tint::fail:          return QColor(0xE74C3C);
    case Tint::purple:        return byScheme(0xFF8E3BC4, 0xFFCB8BF0);
    case Tint::blue:          return byScheme(0xFF0A66D6, 0xFF5AA9FF);
    case Tint::teal:          return byScheme(0xFF0B7F8F, 0xFF4FCBDD);
    case Tint::green:         return byScheme(0xFF1B8143, 0xFF4CCB78);
    case Tint::yellow:        return byScheme(0xFFE5A800, 0xFFFFD23F);
    case Tint::orange:        return byScheme(0xFFB85C00, 0xFFFFA63D);
    case Tint::red:           return byScheme(0xFFD12F24, 0xFFFF7369);
    case Tint::pink:          return byScheme(0xFFCF2766, 0xFFFF7AA5);
    case Tint::gray:          return byScheme(0xFF68686E, 0xFFA8A8B0);
    case Tint::canvas:        return tokens.canvas;
    case Tint::panel:         return tokens.surfacePanel;
    case Tint::card:          return tokens.card;
    case Tint::muted:         return tokens.surfaceMuted;
    case Tint::border:        return tokens.surfaceBorder;
    case Tint::hairline:      return tokens.hairline;
    // In the dark scheme this is white at 26/255, about 10 percent, so the result depends on the
    // surface beneath it.
    case Tint::control:       return byScheme(0xFFFFFFFF, 0x1AFFFFFF);
    case Tint::controlBorder: return byScheme(0x26000000, 0x1AFFFFFF);
    case Tint::hover:         return byScheme(0x0D000000, 0x10FFFFFF);
    case Tint::stripe:        return byScheme(0x06000000, 0x06FFFFFF);
    case Tint::selection:     return byScheme(0x29AF52DE, 0x42AF52DE);
    }
    // clang-format on
    Q_UNREACHABLE();
}

QColor color(Tint tint, double opacity)
{
    QColor result = color(tint);
    // Multiplies the tint's own alpha instead of replacing it: 0.15 at an opacity of 0.5 becomes
    // 0.075.
    result.setAlphaF(result.alphaF() * float(opacity));
    return result;
}

QColor blended(const QColor& top, const QColor& bottom)
{
    // Black with an alpha of 0.05 over white gives 0.95 in each channel. The bottom's alpha is
    // ignored: it counts as opaque.
    const auto mix = [share = top.alphaF()](float over, float under) {
        return over * share + under * (1 - share);
    };
    return QColor::fromRgbF(mix(top.redF(), bottom.redF()), mix(top.greenF(), bottom.greenF()),
                            mix(top.blueF(), bottom.blueF()));
}

ColorScheme currentColorScheme()
{
    return current().scheme;
}

void setCurrentColors(const WexlaThemeTokens& tokens, ColorScheme scheme)
{
    current() = {tokens, scheme};
}

} // namespace wexla
