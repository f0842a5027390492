// How a `RowList` keeps the user's place through every change, and where it comes to rest.

#include "QuendrelApp/Appearance/Cells/RowList.h"

#include <QScrollBar>

#include <algorithm>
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

std::optional<RowList::Place::Anchor> RowList::firstRowShown() const
{
    const int header = pinnedHeader();
    const int edge = header == Target::none ? 0 : std::max(0, frameOf(header).bottom() + 1);
    // The rows stand in the order of their tops.
    const auto all = std::views::iota(0, int(rows().size()));
    const int first = int(std::ranges::partition_point(
                              all, [&](int row) { return visualRect(model()->index(row, 0)).top() < edge; })
                          - all.begin());
    if (first == int(rows().size()))
        return std::nullopt;
    return Place::Anchor{.id = rows()[first].id,
                         .offset = visualRect(model()->index(first, 0)).top() - headerRoomAbove(first)};
}

RowList::Place RowList::placeShown() const
{
    const QScrollBar& bar = *verticalScrollBar();
    const std::optional<Place::Anchor> first = firstRowShown();
    if (bar.value() == bar.minimum() || !first)
        return {.wholeID = wholeCurrentID()};
    return {.kind = Place::Kind::row, .id = first->id, .offset = first->offset, .wholeID = wholeCurrentID()};
}

void RowList::takePlaceAsShown()
{
    // Not from a row that stands in: once its own row is back, the place is where the user left it.
    if (!m_place || m_place->kind != Place::Kind::row)
        return;
    if (const QModelIndex index = indexOf(m_place->id); index.isValid()) {
        const int offset = visualRect(index).top() - headerRoomAbove(index.row());
        if (m_place->clamp)
            m_place->clamp->offset = offset;
        else
            m_place->offset = offset;
    } else if (!m_place->away || m_place->away->standIn == m_place->away->lastSeenAmong.list.size()) {
        m_place->meanwhile = firstRowShown();
    }
}

void RowList::keepRowsOfPlace(Rows&& before, const RowsChange& change)
{
    if (!m_place || m_place->kind != Place::Kind::row)
        return;
    if (indexOf(m_place->id).isValid()) {
        m_place->away.reset();
        m_place->meanwhile.reset();
        keepRowsMadeWayFor(std::move(before), change);
        return;
    }
    m_place->clamp.reset();
    std::optional<Place::Away>& away = m_place->away;
    if (!away) {
        const std::optional<int> was = before.rowsByID.find(m_place->id);
        if (!was)
            return;
        const auto at = std::size_t(*was);
        away = Place::Away{.lastSeenAmong = std::move(before), .at = at, .standIn = at + 1};
    } else {
        // Of the rows after it, only those that the change brought in can have come back; the first of
        // them before the row that stood in stands in now.
        for (std::size_t row = change.at; row < change.at + change.inserted; ++row) {
            if (const std::optional<int> was = away->lastSeenAmong.rowsByID.find(rows()[row].id);
                was && std::size_t(*was) > away->at && std::size_t(*was) < away->standIn)
                away->standIn = std::size_t(*was);
        }
    }
    // The rows before the one that stood in were not there, so the search goes on from it, never back.
    const std::vector<ListRow>& lastSeen = away->lastSeenAmong.list;
    while (away->standIn < lastSeen.size() && !indexOf(lastSeen[away->standIn].id).isValid())
        ++away->standIn;
}

void RowList::keepRowsMadeWayFor(Rows&& before, const RowsChange& change)
{
    std::optional<Place::Clamp>& clamp = m_place->clamp;
    if (clamp) {
        const auto isBack = [&](std::size_t row) {
            return clamp->madeWayFor.rowsByID.contains(rows()[row].id);
        };
        if (std::ranges::any_of(std::views::iota(change.at, change.at + change.inserted), isBack))
            clamp.reset();
        else if (clamp->offset)
            m_place->offset = *clamp->offset;
    }
    // A position that the list takes only because the rows are too few to stand at the place is no place the
    // user chose.
    const QScrollBar& bar = *verticalScrollBar();
    const int row = indexOf(m_place->id).row();
    const int position = rectForIndex(model()->index(row, 0)).top() - headerRoomAbove(row) - m_place->offset;
    if (position >= bar.minimum() && position <= bar.maximum())
        clamp.reset();
    else if (!clamp)
        clamp = Place::Clamp{.madeWayFor = std::move(before), .offset = std::nullopt};
}

void RowList::restorePlace(int returned, int roomShownBelowEnd)
{
    QScrollBar& bar = *verticalScrollBar();
    // A user who is scrolling or holds the slider keeps the position, and the settle that follows goes
    // their way.
    if (!m_place || bar.isSliderDown())
        return;
    const OwnMove move(*this);
    if (m_place->kind == Place::Kind::top) {
        bar.setValue(bar.minimum());
    } else if (const std::optional<std::pair<int, int>> anchor = anchorOfPlace(*m_place)) {
        const auto [row, offset] = *anchor;
        const int position = rectForIndex(model()->index(row, 0)).top() - headerRoomAbove(row) - offset;
        // Meanwhile the list stands at its end, and the room below its last row that was in sight stays,
        // so that rows that come in above move nothing seen.
        if (position > bar.maximum() && m_place->meanwhile && rows()[row].id == m_place->meanwhile->id)
            bar.setMaximum(
                std::min(position, contentsSize().height() - viewport()->height() + roomShownBelowEnd));
        bar.setValue(position);
    }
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

std::optional<std::pair<int, int>> RowList::anchorOfPlace(const Place& place) const
{
    if (const QModelIndex index = indexOf(place.id); index.isValid())
        return std::pair(index.row(), place.offset);
    // The rows after those that went move up into their place.
    if (const std::optional<Place::Away>& away = place.away;
        away && away->standIn < away->lastSeenAmong.list.size()) {
        if (const QModelIndex index = indexOf(away->lastSeenAmong.list[away->standIn].id); index.isValid())
            return std::pair(index.row(), place.offset);
    }
    if (place.meanwhile) {
        if (const QModelIndex index = indexOf(place.meanwhile->id); index.isValid())
            return std::pair(index.row(), place.meanwhile->offset);
    }
    return std::nullopt;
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

int RowList::firstReturned(const Rows& before, const RowsChange& change) const
{
    // The rows outside the change are those that were there.
    int first = Target::none;
    for (auto row = int(change.at); row < int(change.at + change.inserted); ++row) {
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
