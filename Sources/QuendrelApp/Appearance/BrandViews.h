#pragma once

#include "QuendrelApp/Appearance/Controls/Label.h"

#include <QWidget>

namespace wexla {

/// The mark with the product's name and tag line, or the mark alone where they do not fit.
class WexlaBrandLockup : public QWidget {
    Q_OBJECT

public:
    explicit WexlaBrandLockup(int markSize);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// Small semibold capitals, spaced out.
    QFont tagLineFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont titleFont() const;
    /// Both lines, one above the other.
    QSizeF textSize() const;

    int m_markSize;
};

/// Who makes the product, in a caption that the user can select and copy.
class BusinessIdentityLine : public SelectableLabel {
    Q_OBJECT

public:
    BusinessIdentityLine();
};

} // namespace wexla
