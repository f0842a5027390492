// How a `RowList` keeps the user's place through every change, and where it comes to rest.

#include "QuendrelApp/Appearance/Cells/RowList.h"

#include <QScrollBar>

#include <limits>
#include <ranges>

namespace wexla {

void RowList::showTop()
{
    const OwnMove move(*this);
    m_place = Place();
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void RowList::showWhatComesBack()
{
    m_showsWhatComesBack = true;
    // Rows that come back later, and that the user did not bring back, keep the place.
    QMetaObject::invokeMethod(
        this, [this] { m_showsWhatComesBack = false; }, Qt::QueuedConnection);
}

void RowList::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (showWhole(index, hint))
        m_place = placeShown();
    else if (m_place)
        m_place->wholeID = wholeCurrentID();
}

bool RowList::showWhole(const QModelIndex& index, ScrollHint hint)
{
    const OwnMove move(*this);
    QScrollBar& bar = *verticalScrollBar();
    const int start = bar.value();
    QListView::scrollTo(index, hint);
    const int header = pinnedHeader();
    if (index.isValid() && header != Target::none && index.row() != header) {
        if (const int covered = frameOf(header).bottom() + 1 - visualRect(index).top(); covered > 0)
            bar.setValue(bar.value() - covered);
    }
    if (bar.value() == start)
        return false;
    settle(bar.value() > start, index.isValid() ? index.row() : Target::none);
    return bar.value() != start;
}

void RowList::settle(bool isGoingDown, int whole)
{
    // The pinned header takes its own room at the top: below it a row is seen whole or not at all, and
    // something of its own section is seen.
    const OwnMove move(*this);
    QScrollBar& bar = *verticalScrollBar();
    const auto restFrom = [&](int position, bool isDown) {
        while (position > bar.minimum() && position < bar.maximum()) {
            const std::optional<int> further = wayOutFromUnderPinnedHeader(position, isDown);
            if (!further)
                break;
            position = std::clamp(*further, bar.minimum(), bar.maximum());
        }
        return position;
    };
    const int start = bar.value();
    bar.setValue(restFrom(start, isGoingDown));
    if (whole != Target::none && !isShownWhole(whole))
        bar.setValue(restFrom(start, !isGoingDown));
    // Its own move is no scrolling to settle after.
    m_settling.stop();
}

void RowList::settleAtRest()
{
    settle(m_wasScrollingDown);
    m_place = placeShown();
}

std::optional<int> RowList::wayOutFromUnderPinnedHeader(int position, bool isGoingDown) const
{
    // Frames in the content, so that a position can be weighed without scrolling there.
    const auto frame = [&](int row) { return rectForIndex(model()->index(row, 0)); };
    const auto next =
        std::ranges::partition_point(m_headers, [&](int row) { return frame(row).top() < position; });
    if (next == m_headers.begin())
        return std::nullopt;
    const int header = *(next - 1);
    const int sectionEnd = next == m_headers.end() ? int(rows().size()) : *next;
    // The next header pushes this one out, and once it is out of sight it covers nothing.
    const int edge = std::min(position + frame(header).height(),
                              next == m_headers.end() ? std::numeric_limits<int>::max() : frame(*next).top());
    if (edge <= position)
        return std::nullopt;

    for (int row = header + 1; row < sectionEnd && frame(row).top() < edge; ++row) {
        if (const QRect under = frame(row); under.bottom() >= edge)
            return isGoingDown ? position + under.bottom() + 1 - edge : position - (edge - under.top());
    }
    const int last = sectionEnd - 1;
    if (last > header && frame(last).bottom() >= edge)
        return std::nullopt;
    // Over nothing of its own: on to the next header, or back until its last line shows whole below it.
    if (isGoingDown)
        return next == m_headers.end() ? contentsSize().height() : frame(*next).top();
    return last > header ? frame(last).top() - frame(header).height() : frame(header).top();
}

int RowList::roomBelowEnd() const
{
    // At its end the list settles on as it does anywhere else, into room below the last row. A header over
    // nothing of its own that could only go at the very end is left there.
    const int end = verticalScrollBar()->maximum();
    int position = end;
    while (const std::optional<int> further = wayOutFromUnderPinnedHeader(position, true)) {
        if (*further <= position || *further >= contentsSize().height())
            break;
        position = *further;
    }
    return position - end;
}

RowList::Place RowList::placeShown() const
{
    const QScrollBar& bar = *verticalScrollBar();
    const int header = pinnedHeader();
    const int edge = header == Target::none ? 0 : std::max(0, frameOf(header).bottom() + 1);
    // The rows stand in the order of their tops.
    const auto all = std::views::iota(0, int(rows().size()));
    const int first = int(std::ranges::partition_point(
                              all, [&](int row) { return visualRect(model()->index(row, 0)).top() < edge; })
                          - all.begin());
    if (bar.value() == bar.minimum() || first == int(rows().size()))
        return {.wholeID = wholeCurrentID()};
    return {.kind = Place::Kind::row,
            .id = rows()[first].id,
            .offset = visualRect(model()->index(first, 0)).top() - headerRoomAbove(first),
            .wholeID = wholeCurrentID()};
}

void RowList::takePlaceAsShown()
{
    // Not from a row that stands in: once its own row is back, the place is where the user left it.
    if (!m_place || m_place->kind != Place::Kind::row)
        return;
    if (const QModelIndex index = indexOf(m_place->id); index.isValid())
        m_place->offset = visualRect(index).top() - headerRoomAbove(index.row());
}

void RowList::keepRowsOfPlace(Rows&& before)
{
    if (!m_place || m_place->kind != Place::Kind::row)
        return;
    if (indexOf(m_place->id).isValid())
        m_place->lastSeenAmong.reset();
    else if (!m_place->lastSeenAmong && before.rowsByID.contains(m_place->id))
        m_place->lastSeenAmong = std::move(before);
}

void RowList::restorePlace(int returned)
{
    QScrollBar& bar = *verticalScrollBar();
    // A user who is scrolling or holds the slider keeps the position, and the settle that follows goes
    // their way.
    if (!m_place || bar.isSliderDown())
        return;
    const OwnMove move(*this);
    if (m_place->kind == Place::Kind::top) {
        bar.setValue(bar.minimum());
    } else if (const int row = rowOfPlace(*m_place); row != Target::none) {
        bar.setValue(rectForIndex(model()->index(row, 0)).top() - headerRoomAbove(row) - m_place->offset);
    }
    // With neither the row nor one to stand in for it, the list stays where it stands, until they are back.
    // A row that comes back is shown whole from there, and else a current item seen whole stays whole.
    int whole = returned;
    if (const int current = currentIndex().row();
        whole == Target::none && current != Target::none && m_place->wholeID == rows()[current].id)
        whole = current;
    if (whole == Target::none || isShownWhole(whole) || !showWhole(model()->index(whole, 0)))
        // Then on, never back: whatever the change left partly under the pinned header goes out of sight,
        // so that no row seen whole is lost at the bottom.
        settle(true, whole);
    if (returned != Target::none)
        m_place = placeShown();
}

int RowList::rowOfPlace(const Place& place) const
{
    if (const QModelIndex index = indexOf(place.id); index.isValid())
        return index.row();
    if (!place.lastSeenAmong)
        return Target::none;
    // The rows after those that went move up into their place.
    const Rows& before = *place.lastSeenAmong;
    const std::optional<int> was = before.rowsByID.find(place.id);
    if (!was)
        return Target::none;
    for (auto after = before.list.begin() + *was + 1; after != before.list.end(); ++after) {
        if (const QModelIndex index = indexOf(after->id); index.isValid())
            return index.row();
    }
    return Target::none;
}

int RowList::headerRoomAbove(int row) const
{
    if (rows()[row].kind == ListRow::Kind::header)
        return 0;
    const auto next = std::ranges::upper_bound(m_headers, row);
    return next == m_headers.begin() ? 0 : rectForIndex(model()->index(*(next - 1), 0)).height();
}

bool RowList::isShownWhole(int row) const
{
    const int header = pinnedHeader();
    const QRect frame = visualRect(model()->index(row, 0));
    const int edge = header == Target::none || header == row ? 0 : frameOf(header).bottom() + 1;
    return frame.top() >= edge && frame.bottom() < viewport()->height();
}

std::optional<QString> RowList::wholeCurrentID() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() && isShownWhole(current.row()) ? std::optional(rows()[current.row()].id)
                                                            : std::nullopt;
}

int RowList::firstReturned(const Rows& before) const
{
    int first = Target::none;
    for (int row = 0; row < int(rows().size()); ++row) {
        const ListRow& each = rows()[row];
        if (each.kind == ListRow::Kind::header || before.rowsByID.contains(each.id))
            continue;
        if (m_selectedIDs.contains(each.id))
            return row;
        if (first == Target::none)
            first = row;
    }
    return first;
}

} // namespace wexla
