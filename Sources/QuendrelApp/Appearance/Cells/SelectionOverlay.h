#pragma once

#include "QuendrelApp/Appearance/Cells/Cell.h"
#include "QuendrelApp/Appearance/Controls/Label.h"

namespace wexla {

/// Takes the place of a selectable cell from the press on it until the focus moves on, so that a list
/// needs one text widget and not one for each row.
class SelectionOverlay : public SelectableLabel {
    Q_OBJECT

public:
    /// Continues the press that `host` received.
    SelectionOverlay(const PlacedCell& placed, QWidget* host, const QMouseEvent& press);

    /// Hides it at once and deletes it later.
    void dismiss();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void takeOver(const QMouseEvent& event);
};

} // namespace wexla
