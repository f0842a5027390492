/*
 * Shows how far a move to or from Unused has come, following the model's unusedMove state. Each
 * change goes through showState, which hides the widget without a move and otherwise renews the
 * text.
 */
#include "QuendrelApp/Library/MoveProgress.h"

namespace wexla {

QString unusedMoveText(const ScanModel::UnusedMove& move)
{
    const QString action = move.direction == ScanModel::UnusedMove::Direction::in
                               ? localized("Moving to Unused…")
                               : localized("Restoring from Unused…");
    return action + u' ' + localized("%lld of %lld", move.tried, move.total);
}

MoveProgress::MoveProgress(ScanModel& model)
    : m_model(model), m_note(new Label({}, {TextRole::callout, Tint::secondary}, "moveProgressNote"))
{
    setObjectName("moveProgress");
    setLayout(Layout::row({new Spinner, m_note}));
    model.observe(Change::unusedMove, this, [this] { showState(); });
    // With no move running this hides the widget explicitly, and Qt then keeps it hidden when its
    // parent is shown.
    showState();
}

void MoveProgress::showState()
{
    const std::optional<ScanModel::UnusedMove>& move = m_model.unusedMove();
    if (!move)
        return hide();
    m_note->setText(unusedMoveText(*move));
    // Until it has a parent, showing it would open it as a window of its own.
    if (parentWidget())
        show();
}

} // namespace wexla
