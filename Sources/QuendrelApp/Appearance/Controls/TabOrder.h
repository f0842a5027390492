#pragma once

class QWidget;

namespace wexla {

/// Moves the focus to the next or the previous control within `root`, in the order of the layouts. Qt's own
/// order is that of creation, which puts whatever is made on demand at the very end. False if there is no
/// control to go to.
bool focusInLayoutOrder(QWidget& root, bool next);

} // namespace wexla
