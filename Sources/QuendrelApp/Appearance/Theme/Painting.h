#pragma once

#include "QuendrelApp/Appearance/Theme/Metrics.h"
#include "QuendrelApp/Appearance/Theme/Tint.h"

#include <QPainter>
#include <QWidget>

namespace wexla {

struct ControlState {
    bool enabled = true;
    bool hovered = false;
    bool pressed = false;
    /// By the keyboard: a click earns no focus ring.
    bool focused = false;

    static ControlState of(const QWidget& widget, bool pressed = false);
};

/// Restores the painter when it goes out of scope.
class PainterScope {
public:
    explicit PainterScope(QPainter& painter, bool enabled = true);
    PainterScope(const PainterScope&) = delete;
    PainterScope& operator=(const PainterScope&) = delete;
    ~PainterScope() { m_painter.restore(); }

private:
    QPainter& m_painter;
};

void fillRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& fill);
void fillCapsule(QPainter& painter, const QRectF& rect, const QColor& fill);
/// The line lies inside the rectangle.
void strokeRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& line,
                   double width = 1);

void paintFocusRing(QPainter& painter, const QRectF& rect, double radius = Metrics::controlRadius);
/// The raised face of a button or a pop-up.
void paintBezel(QPainter& painter, const QRectF& rect, const ControlState& state);
void paintAccentBezel(QPainter& painter, const QRectF& rect, const ControlState& state,
                      Tint tint = Tint::accent);
void paintCard(QPainter& painter, const QRectF& rect, bool selected = false);
void paintCheckBox(QPainter& painter, const QRectF& rect, Qt::CheckState check, const ControlState& state);
void paintChevron(QPainter& painter, QPointF centre, Qt::ArrowType direction, Tint tint = Tint::secondary);
void paintCheckMark(QPainter& painter, QPointF centre, Tint tint);

} // namespace wexla
