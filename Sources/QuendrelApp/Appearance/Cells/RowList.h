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
    /// The user's place becomes the top of the list, which the next rows keep.
    void showTop();
    /// For the user's own Undo or Redo: a `setRows` that follows before the events of the moment are done
    /// shows whole the first of the rows that it brings back, or the first selected among them, and the
    /// user's place is then there.
    void showWhatComesBack();

    void setSelectedIDs(const QSet<QString>& ids);
    /// Whether the owner lets the user choose many items, which Ctrl+A and Select All then all choose by
    /// `selectAll`.
    virtual bool choosesMany() const { return false; }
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

    // RowListPlace.cpp

    /// Where the user is in the list. Every change of rows, width or height brings the list back there in
    /// one step; only the user's own moves take it elsewhere.
    struct Place {
        enum class Kind {
            /// A list at its top stays there, to show what comes in above.
            top,
            /// The row seen first below the pinned header, and how far below the header its top stood.
            row,
        };

        /// Where a row stood: how far below the pinned header its top was.
        struct Anchor {
            QString id;
            int offset = 0;
        };

        /// While the row is gone: the rows as they stood when it was last there, and among them the row
        /// that stands in for it, the first after it that is still there.
        struct Away {
            Rows lastSeenAmong;
            std::size_t at = 0;
            /// The end of `lastSeenAmong` while none of the rows after it is there.
            std::size_t standIn = 0;
        };

        Kind kind = Kind::top;
        QString id;
        int offset = 0;
        /// The current item, if the user saw it whole: it stays whole while it is current.
        std::optional<QString> wholeID;
        std::optional<Away> away;
        /// While neither the row nor one to stand in for it is there, what the list shows is held by the
        /// row seen first, until they are back.
        std::optional<Anchor> meanwhile;
        /// While fewer rows keep the list from standing at the place, as when they fit without scrolling,
        /// which is no place the user chose: the rows that they made way for, and how far below the pinned
        /// header the row stands instead. Once any of those rows come back, so does the place; rows that
        /// are new keep the row where it stands.
        struct Clamp {
            Rows madeWayFor;
            std::optional<int> offset;
        };
        std::optional<Clamp> clamp;
    };

    /// Where the list shows the user to be, once they have moved it.
    Place placeShown() const;
    /// The list's own moves since, such as the clamp of a taller window or of fewer rows, become the place,
    /// so that new rows do not undo them.
    void takePlaceAsShown();
    /// `before` are the rows that the model had until now, and `change` what replaced them.
    void keepRowsOfPlace(Rows&& before, const RowsChange& change);
    /// While the place's row is there: rows that keep the list from standing at the place keep `before`,
    /// those that they made way for, until some of them come back.
    void keepRowsMadeWayFor(Rows&& before, const RowsChange& change);
    /// Brings the list back to the place and to rest, and shows whole the row that came back, if any.
    /// `roomShownBelowEnd` is the room that the list showed below its last row before the change.
    void restorePlace(int returned = Target::none, int roomShownBelowEnd = 0);
    /// The row of the place and how far below the pinned header it stands, or the row that stands in for
    /// it, or the one that holds what is shown meanwhile; none if none is there.
    std::optional<std::pair<int, int>> anchorOfPlace(const Place& place) const;
    /// The first row below the pinned header and how far below the header it stands; none if it shows no
    /// row.
    std::optional<Place::Anchor> firstRowShown() const;
    /// How far down the pinned header reaches while the row stands first below it.
    int headerRoomAbove(int row) const;
    bool isShownWhole(int row) const;
    std::optional<QString> wholeCurrentID() const;
    /// Scrolls as little as it takes to show the row whole below the pinned header, and rests; false if the
    /// list did not move.
    bool showWhole(const QModelIndex& index, ScrollHint hint = EnsureVisible);
    /// Comes to rest where no row lies partly under the pinned header and the header stands over rows of its
    /// own: on the way the list went, or back if that would leave `whole` not whole. The only way the list
    /// settles.
    void settle(bool isGoingDown, int whole = Target::none);
    void settleAtRest();
    /// Where to scroll on to from `position`, up or down, so that no row lies partly under the pinned header
    /// and the header stands over rows of its own; none if they already do there.
    std::optional<int> wayOutFromUnderPinnedHeader(int position, bool isGoingDown) const;
    /// The room left below the last row, so that the list can settle at its end as it does anywhere else.
    int roomBelowEnd() const;
    /// The first row that `setRows` brought back by `change`, or the first selected among them; none if
    /// there is none.
    int firstReturned(const Rows& before, const RowsChange& change) const;

    // RowListInput.cpp

    /// The first or the last row that is not a header; none if there is none.
    int outermostItem(bool isLast) const;
    /// About a page up or down from the row, in the column it stands in.
    int rowAPageFrom(int row, bool isGoingDown) const;
    /// Of the items in the row's line, the one across from `x`; none in the line of a header.
    int itemAcross(int row, int x) const;
    /// Where the keys start from without a current item: the first item seen whole.
    int itemWhereTheUserIs() const;
    Target targetAt(QPoint position) const;
    /// The id of its row and the name of its control, which unlike their positions outlast `setRows`.
    std::pair<QString, QString> nameOf(Target target) const;
    void setHovered(Target target);
    void trigger(Target target);
    void beginTextSelection(int row, const QMouseEvent& press);
    void endTextSelection();
    void paintRow(QPainter& painter, int row, const QRect& frame) const;

    /// Marks the list's moves of its own, which are no scrolling by the user.
    class OwnMove {
    public:
        explicit OwnMove(RowList& list) : m_list(list) { ++m_list.m_ownMoves; }
        ~OwnMove() { --m_list.m_ownMoves; }
        OwnMove(const OwnMove&) = delete;
        OwnMove& operator=(const OwnMove&) = delete;

    private:
        RowList& m_list;
    };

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
    bool m_showsWhatComesBack = false;
    int m_ownMoves = 0;
    QTimer m_settling;
    QPointer<SelectionOverlay> m_textSelection;
};

} // namespace wexla
