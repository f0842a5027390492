/*
 * Slides by animating the pane's own fixed width between zero and the content's width. The
 * animation's direction doubles as the open state, so there is no separate flag to keep in step.
 */
#include "QuendrelApp/Library/SlidingPane.h"

namespace wexla {

SlidingPane::SlidingPane(QWidget* content, int contentWidth) : m_content(content)
{
    // Outside any layout, the content keeps its width while the pane narrows.
    content->setParent(this);
    content->setFixedWidth(contentWidth);

    m_slide.setStartValue(0);
    m_slide.setEndValue(contentWidth);
    m_slide.setDuration(180);
    m_slide.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_slide, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& width) { setFixedWidth(width.toInt()); });
    // Hides the pane only once it has closed. Reading the direction at that moment respects a
    // reversal made midway.
    connect(&m_slide, &QVariantAnimation::finished, this, [this] { setVisible(isOpen()); });
    setFixedWidth(contentWidth);
}

void SlidingPane::setOpen(bool open)
{
    if (open == isOpen())
        return;
    // A slide that is still running turns round from its current width, since starting it again
    // does nothing.
    m_slide.setDirection(open ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    m_slide.start();
    show();
}

void SlidingPane::resizeEvent(QResizeEvent*)
{
    m_content->resize(m_content->width(), height());
}

} // namespace wexla
