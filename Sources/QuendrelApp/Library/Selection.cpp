/*
 * Works out which selection follows a click or a hide, and which rows a selection covers. The
 * methods of Selection return a new value and leave the old one alone, so the caller has to store
 * the result. Ranges and neighbours go by the rows passed in, which should be in the order on
 * screen.
 */
#include "QuendrelApp/Library/Selection.h"

#include "Support/Collections.h"

#include <ranges>

namespace wexla {
namespace {

std::optional<QSet<QString>> rangeIDs(const QString& anchor, const QString& clicked, const PluginRows& rows)
{
    const auto [first, last] = std::minmax(
        {std::ranges::find(rows, anchor, &PluginRow::id), std::ranges::find(rows, clicked, &PluginRow::id)});
    // A missing ID is found at end(), which is also the larger of the two, so this one test covers
    // both the anchor and the clicked row.
    if (last == rows.end())
        return std::nullopt;
    return mapped<QSet<QString>>(std::ranges::subrange(first, last + 1), &PluginRow::id);
}

Selection toggled(Selection selection, const QString& id)
{
    if (!selection.ids.remove(id))
        return {selection.ids << id, id};
    // A set has no order, so the focus may move to any plug-in left.
    if (selection.focusedID == id)
        selection.focusedID = selection.ids.isEmpty() ? std::nullopt : std::optional(*selection.ids.begin());
    return selection;
}

} // namespace

Selection Selection::afterHiding(const QSet<QString>& hiddenIDs, const PluginRows& before,
                                 const PluginRows& after,
                                 const std::function<bool(const PluginRow&)>& isHidden)
{
    std::size_t start = 1;
    // Only the last hidden row counts: with A, B, C and D drawn and A and C hidden, start is 3 and
    // D is tried, not B.
    for (std::size_t index = 0; index < before.size(); ++index) {
        if (hiddenIDs.contains(before[index]->id))
            start = index + 1;
    }
    for (std::size_t index = start; index < before.size(); ++index) {
        if (!isHidden(*before[index]))
            return only(before[index]->id);
    }
    return after.empty() ? Selection() : only(after.front()->id);
}

Selection Selection::afterClick(const QString& id, Qt::KeyboardModifiers modifiers,
                                const PluginRows& drawn) const
{
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        const auto range = focusedID ? rangeIDs(*focusedID, id, drawn) : std::nullopt;
        // The range replaces the old selection but keeps the focus, so the next Shift-click
        // measures from the same anchor.
        return range ? Selection{*range, focusedID} : only(id);
    }
    return modifiers.testFlag(Qt::ControlModifier) ? toggled(*this, id) : only(id);
}

PluginRows Selection::among(const PluginRows& rows) const
{
    if (ids.isEmpty())
        return {};
    return filtered(rows, [this](const PluginRowPtr& row) { return ids.contains(row->id); });
}

PluginRows Selection::targets(const QString& id, const PluginRows& rows) const
{
    return ids.contains(id) ? among(rows) : only(id).among(rows);
}

} // namespace wexla
