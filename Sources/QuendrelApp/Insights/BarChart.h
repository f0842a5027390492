#pragma once

#include "QuendrelApp/Appearance/Theme/Tint.h"

#include <QWidget>

#include <vector>

namespace wexla {

/// Counts as bars, each with its label at the foot and its number at the tip.
class BarChart : public QWidget {
    Q_OBJECT

public:
    struct Bar {
        QString label;
        /// Above zero.
        qsizetype count = 0;
        Tint tint = Tint::accent;
    };

    /// `dimension` says what the labels are, for those who have the chart read out.
    BarChart(Qt::Orientation orientation, const QString& name, const QString& dimension);

    void setBars(std::vector<Bar> bars);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintRows(QPainter& painter) const;
    void paintColumns(QPainter& painter) const;
    int lengthOf(const Bar& bar, int longest) const;

    Qt::Orientation m_orientation;
    std::vector<Bar> m_bars;
};

} // namespace wexla
