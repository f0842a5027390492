#pragma once

#include "QuendrelApp/Appearance/Cells/ListRow.h"
#include "QuendrelApp/Appearance/Cells/RowSizes.h"
#include "QuendrelApp/Appearance/Cells/RowsByID.h"

#include <QListView>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace wexla {

class SelectionOverlay;

/// A list or grid of any length whose rows are cells. Their controls work by mouse, and by Tab and Space
/// in the current row. The selection is the owner's: the list reports choices and shows what it is told.
class RowList : public QListView {
    Q_OBJECT

public:
    explicit RowList(const QString& name, const QString& accessibleName = {});

    /// Keeps the row that the user saw first where it stood, and the current row.
    void setRows(std::vector<ListRow> rows);
    const std::vector<ListRow>& rows() const;

    void setSelectedIDs(const QSet<QString>& ids);
    /// Makes it the row that the keyboard acts on and scrolls to it; emits nothing.
    void setCurrentID(const QString& id);

    /// In the viewport; empty if there is no such row or control.
    QRect rowRect(const QString& id) const;
    QRect controlRect(const QString& id, const QString& controlName) const;

    /// Without a margin of its own, and only as tall as its rows, up to that height.
    void fitToSheet(int maximumHeight);

    QSize sizeHint() const override;
    void doItemsLayout() override;
    /// Also out from under a pinned header.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

Q_SIGNALS:
    /// By a click beside the row's controls, or by the arrow keys.
    void chosen(const QString& id, Qt::KeyboardModifiers modifiers);
    /// By a click beside the row's controls, or by Return or Space.
    void opened(const QString& id);
    void menuRequested(const QString& id, const QPoint& globalPosition);
    /// The user began to drag the row.
    void dragged(const QString& id);

protected:
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void updateGeometries() override;
    bool focusNextPrevChild(bool next) override;

private:
    class Model;
    class Delegate;

    /// The rows, and where each id stands among them.
    struct Rows {
        std::vector<ListRow> list;
        RowsByID rowsByID;
    };

    /// A row, and one of its controls by its position among them or `none`.
    struct Target {
        static constexpr int none = -1;

        int row = none;
        int control = none;

        bool operator==(const Target&) const = default;
    };

    QModelIndex indexOf(const QString& id) const;
    int pinnedHeader() const;
    /// Where the row is drawn, which for the pinned header is not where it belongs.
    QRect frameOf(int row) const;
    /// Where to scroll on to from `position`, up or down, so that no row lies partly under the pinned header
    /// and the header stands over rows of its own; none if they already do there.
    std::optional<int> wayOutFromUnderPinnedHeader(int position, bool isGoingDown) const;
    /// Moves on, down or back, until the pinned header stands over whole rows of its own.
    void settleUnderPinnedHeader(bool isGoingDown);

    /// Where the user is in the list. Every change of rows, width or height brings the list back there in
    /// one step; only the user's own moves take it elsewhere.
    struct Place {
        enum class Kind {
            /// A list at its top stays there, to show what comes in above.
            top,
            /// The row seen first below the pinned header, and how far below the header its top stood. The
            /// first row after it that is still there takes its place once it goes.
            row,
            /// Everything from the row on has gone, and the end of the list is shown.
            end,
        };

        Kind kind = Kind::top;
        QString id;
        int offset = 0;
    };

    Place placeShown() const;
    /// `before` are the rows as they were when the place was seen.
    void restorePlace(const Rows& before);
    /// Where to scroll so that the list shows the place, which is here.
    int positionOf(const Place& place) const;
    /// The row itself, or else the first after it in `before` that is still there.
    std::optional<int> standInFor(const QString& id, const Rows& before) const;
    /// How far down the pinned header reaches while the row stands first below it.
    int headerRoomAbove(int row) const;
    /// The room left below the last row, so that the list can settle at its end as it does anywhere else.
    int roomBelowEnd() const;
    bool isShownWhole(int row) const;
    /// The first or the last row that is not a header; none if there is none.
    int outermostItem(bool isLast) const;
    /// About a page up or down from the row, in the column it stands in.
    int rowAPageFrom(int row, bool isGoingDown) const;
    /// Of the items in the row's line, the one across from `x`; none in the line of a header.
    int itemAcross(int row, int x) const;
    void settleAtRest();
    Target targetAt(QPoint position) const;
    /// The id of its row and the name of its control, which unlike their positions outlast `setRows`.
    std::pair<QString, QString> nameOf(Target target) const;
    void setHovered(Target target);
    void trigger(Target target);
    void beginTextSelection(int row, const QMouseEvent& press);
    void endTextSelection();
    void paintRow(QPainter& painter, int row, const QRect& frame) const;

    /// Marks the list's moves of its own, which are no scrolling by the user.
    class OwnMove;

    Model* m_model;
    QSet<QString> m_selectedIDs;
    std::vector<int> m_headers;
    RowSizes m_sizes;
    Target m_hovered;
    Target m_pressed;
    QPoint m_pressPosition;
    /// What the last click met, by `nameOf`.
    std::pair<QString, QString> m_clicked;
    int m_focusedControl = Target::none;
    bool m_wasScrollingDown = true;
    /// None while the user scrolls, until the list comes to rest.
    std::optional<Place> m_place = Place();
    int m_ownMoves = 0;
    QTimer m_settling;
    QPointer<SelectionOverlay> m_textSelection;
};

} // namespace wexla
