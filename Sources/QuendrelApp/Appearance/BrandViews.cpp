/*
 * Draws the brand lockup, a mark with a title and tag line to its right, and sets up the
 * selectable business identity label. Size hint and painting use the same fonts and metrics, so
 * the text is dropped exactly when the widget is narrower than the width it asked for. The mark is
 * painted at every width.
 */
#include "QuendrelApp/Appearance/BrandViews.h"

#include "QuendrelApp/Appearance/Theme/WexlaBrand.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QFontMetricsF>
#include <QtMath>

namespace wexla {

namespace {

constexpr int markGap = 10;
constexpr double lineGap = 2;
constexpr double tagLinePoints = 8.5;

QString title()
{
    return localized("WEXLA Manager");
}

QString tagLine()
{
    return localized("PLUGIN LIBRARY & UPDATES");
}

TextStyle businessIdentityStyle()
{
    TextStyle style = Styles::note;
    style.alignment = Qt::AlignHCenter;
    return style;
}

} // namespace

WexlaBrandLockup::WexlaBrandLockup(int markSize) : m_markSize(markSize)
{
    setAccessibleName(title());
    setHelp(this, title());
    // Horizontally a layout may squeeze the lockup below its hint, down to the mark alone; the
    // height stays at the hint.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QFont WexlaBrandLockup::titleFont() const
{
    QFont font = WexlaBrand::display(19);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    return font;
}

// At 96 logical dpi the size comes to 8.5 * 72 / 96 = 6.375 points, which is 8.5 pixels.
QFont WexlaBrandLockup::tagLineFont() const
{
    QFont font = textFont(TextRole::caption2Strong);
    // A pixel size is whole; a point is one pixel of this screen at 72 dpi.
    font.setPointSizeF(tagLinePoints * 72 / logicalDpiY());
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.3);
    return font;
}

QSizeF WexlaBrandLockup::textSize() const
{
    const QFontMetricsF titleMetrics(titleFont(), this);
    const QFontMetricsF tagLineMetrics(tagLineFont(), this);
    return {std::max(titleMetrics.horizontalAdvance(title()), tagLineMetrics.horizontalAdvance(tagLine())),
            titleMetrics.height() + lineGap + tagLineMetrics.height()};
}

// A mark of 32 and a text 150.2 wide give 32 + 10 + 151 + 1 = 194.
QSize WexlaBrandLockup::sizeHint() const
{
    const QSizeF text = textSize();
    // The spare pixel keeps rounding from cutting the last letter.
    return {m_markSize + markGap + qCeil(text.width()) + 1, std::max(m_markSize, qCeil(text.height()))};
}

QSize WexlaBrandLockup::minimumSizeHint() const
{
    return {m_markSize, m_markSize};
}

void WexlaBrandLockup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ColorScheme scheme = currentColorScheme();
    const QRect markFrame(0, (height() - m_markSize) / 2, m_markSize, m_markSize);
    if (const std::optional<QIcon> mark = WexlaBrand::mark(scheme)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        mark->paint(&painter, markFrame);
    } else {
        // Stands in when there is no mark for the colour scheme.
        WexlaBrand::applicationIcon().paint(&painter, markFrame);
    }
    // The text is shown whole or not at all, never clipped.
    if (width() < sizeHint().width())
        return;

    const QFont titleLetters = titleFont();
    const QFont tagLineLetters = tagLineFont();
    const QFontMetricsF titleMetrics(titleLetters, this);
    const double left = m_markSize + markGap;
    const double top = (height() - textSize().height()) / 2;

    painter.setFont(titleLetters);
    painter.setPen(color(Tint::primary));
    // `drawText` with a point expects the baseline, so the ascent is added to the top of the line.
    painter.drawText(QPointF(left, top + titleMetrics.ascent()), title());
    painter.setFont(tagLineLetters);
    painter.setPen(WexlaBrand::accent(scheme));
    // The second baseline lies one title height and one gap lower, the same sum that `textSize`
    // uses.
    painter.drawText(
        QPointF(left, top + titleMetrics.height() + lineGap + QFontMetricsF(tagLineLetters, this).ascent()),
        tagLine());
}

BusinessIdentityLine::BusinessIdentityLine()
    : SelectableLabel(localized("business.identity"), businessIdentityStyle(), "businessIdentity")
{}

} // namespace wexla
