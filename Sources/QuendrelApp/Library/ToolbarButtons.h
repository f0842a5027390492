#pragma once

#include "QuendrelApp/Appearance/Controls/Button.h"

namespace wexla {

class ScanModel;

/// An icon button of the toolbar.
Button* toolbarButton(const QString& name, const QString& symbol, const QString& help,
                      const Action& action = {});

/// The toolbar's button that checks for updates, with a spinner beside it while a check runs.
class CheckUpdatesButton : public QWidget {
public:
    explicit CheckUpdatesButton(ScanModel& model);
};

} // namespace wexla
