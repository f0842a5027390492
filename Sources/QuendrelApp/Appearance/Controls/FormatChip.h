#pragma once

#include "QuendrelApp/Appearance/Controls/ButtonSpec.h"

#include <QAbstractButton>

namespace wexla {

/// A filter chip with a count. A click only runs the action: its owner says whether it is selected.
class FormatChip : public QAbstractButton {
    Q_OBJECT

public:
    struct Content {
        QString label;
        qsizetype count = 0;
        Tint tint = Tint::accentText;
        bool selected = false;
    };

    /// Its object name is "chip-" and the label.
    FormatChip(const Content& content, const Action& action);

    void setContent(const Content& content);
    QSize sizeHint() const override;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;

private:
    Tint m_tint = Tint::accentText;
};

} // namespace wexla
