#pragma once

#include "QuendrelApp/Model/SortKey.h"

#include <QHeaderView>

namespace wexla {

/// The header of the plug-in table: it sorts, and its menu hides and shows columns.
class PluginTableHeader : public QHeaderView {
    Q_OBJECT

public:
    /// Between the edges of the table and what its first and last columns show.
    static constexpr int inset = 10;

    explicit PluginTableHeader(QWidget* parent);

    /// Call it once the table has its model.
    void setUpColumns();
    /// Where a column's content goes within its section.
    QRect contentRect(int column, const QRect& section) const;

Q_SIGNALS:
    void sortRequested(wexla::SortKey key, bool ascending);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override;
    QSize sectionSizeFromContents(int column) const override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void sortBy(int column);
    void toggleColumn(int column);
    void fitColumns();

    int m_sortColumn;
    bool m_isAscending = true;
    /// Until the user drags an edge, the name column takes the room that the others leave.
    bool m_areWidthsChosen = false;
};

} // namespace wexla
