#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace wexla {

/// A column of fixed width that slides in and out at the trailing edge of a row.
class SlidingPane : public QWidget {
public:
    /// It starts open.
    SlidingPane(QWidget* content, int contentWidth);

    bool isOpen() const { return m_slide.direction() == QAbstractAnimation::Forward; }
    void setOpen(bool open);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_content;
    QVariantAnimation m_slide;
};

} // namespace wexla
