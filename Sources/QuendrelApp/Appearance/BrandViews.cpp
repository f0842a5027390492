#include "QuendrelApp/Appearance/BrandViews.h"

#include "QuendrelApp/Appearance/Controls/Label.h"
#include "QuendrelApp/Appearance/Theme/WexlaBrand.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {

namespace {

constexpr int markGap = 10;

QFont titleFont()
{
    QFont font = WexlaBrand::display(19);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    return font;
}

QFont tagLineFont()
{
    QFont font = textFont(TextRole::caption2Strong);
    font.setPixelSize(8);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    return font;
}

QString title()
{
    return localized("WEXLA Manager");
}

QString tagLine()
{
    return localized("PLUGIN LIBRARY & UPDATES");
}

} // namespace

WexlaBrandLockup::WexlaBrandLockup(int markSize) : m_markSize(markSize)
{
    setAccessibleName(title());
    setHelp(this, title());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize WexlaBrandLockup::sizeHint() const
{
    const int text = std::max(QFontMetrics(titleFont()).horizontalAdvance(title()),
                              QFontMetrics(tagLineFont()).horizontalAdvance(tagLine()));
    return {m_markSize + markGap + text, m_markSize};
}

QSize WexlaBrandLockup::minimumSizeHint() const
{
    return {m_markSize, m_markSize};
}

void WexlaBrandLockup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    WexlaBrand::mark(currentColorScheme()).paint(&painter, 0, 0, m_markSize, m_markSize);
    if (width() < sizeHint().width())
        return;

    const QPoint middle(m_markSize + markGap, m_markSize / 2);
    painter.setFont(titleFont());
    painter.setPen(color(Tint::primary));
    painter.drawText(middle + QPoint(0, 1), title());
    painter.setFont(tagLineFont());
    painter.setPen(WexlaBrand::accent(currentColorScheme()));
    painter.drawText(middle + QPoint(0, 14), tagLine());
}

QWidget* businessIdentityLine()
{
    TextStyle style = Styles::note;
    style.alignment = Qt::AlignHCenter;
    return new SelectableLabel(localized("business.identity"), style, "businessIdentity");
}

} // namespace wexla
