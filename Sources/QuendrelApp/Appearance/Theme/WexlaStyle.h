/*
 * Replaces the measurements, geometry and painting of Qt's built-in widgets through the virtual
 * hooks of QStyle. Qt asks the size and rectangle hooks where the parts of a control lie and the
 * draw hooks to paint them, so a changed rectangle has to suit both painting and mouse hits. As a
 * proxy style it has a base style behind it, to which QProxyStyle forwards whatever is not
 * overridden.
 */
#pragma once

#include <QProxyStyle>

namespace wexla {

/// Gives Qt's own controls the application's look. It paints directly: a style sheet would slow down
/// every row of a long table.
class WexlaStyle : public QProxyStyle {
    Q_OBJECT

public:
    WexlaStyle();

    using QProxyStyle::polish;
    // Declaring this overload hides the palette and application overloads of the base class, hence
    // the using-declaration above.
    void polish(QWidget* widget) override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

} // namespace wexla
