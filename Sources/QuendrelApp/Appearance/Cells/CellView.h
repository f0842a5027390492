#pragma once

#include "QuendrelApp/Appearance/Cells/Cell.h"

#include <QHelpEvent>
#include <QWidget>

namespace wexla {

/// A cell as a widget: a badge, a symbol, a logo. It only shows; beside it, use real buttons.
class CellView : public QWidget {
    Q_OBJECT

public:
    explicit CellView(Cell cell = {}, const QString& name = {});

    void setCell(Cell cell);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Cell m_cell;
};

/// Answers a tooltip event with the help of the innermost cell under the pointer; false if none has any.
bool showCellHelp(const std::vector<PlacedCell>& cells, const QHelpEvent& event, QWidget* widget);

} // namespace wexla
