#pragma once

#include <QWidget>

namespace wexla {

/// The mark with the product's name and tag line, or the mark alone where they do not fit.
class WexlaBrandLockup : public QWidget {
    Q_OBJECT

public:
    explicit WexlaBrandLockup(int markSize);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_markSize;
};

QWidget* businessIdentityLine();

} // namespace wexla
