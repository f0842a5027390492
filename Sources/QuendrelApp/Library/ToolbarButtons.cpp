/*
 * Builds the toolbar's icon buttons and ties the update check's button and spinner to the scan
 * model. The model's changes drive both widgets through one function, so a click only starts the
 * check and the look follows from the model.
 */
#include "QuendrelApp/Library/ToolbarButtons.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {

Button* toolbarButton(const QString& name, const QString& symbol, const QString& help, const Action& action)
{
    return new Button({.name = name, .symbol = symbol, .kind = ButtonKind::borderless, .help = help}, action);
}

CheckUpdatesButton::CheckUpdatesButton(ScanModel& model)
{
    Button* const button =
        toolbarButton("checkUpdates", "arrow.down.circle",
                      localized("Check for plugin updates (scans Downloads + vendor websites: "
                                "FabFilter, Soundtoys, UAD, iZotope, Waves)"),
                      [&model] { model.checkUpdates(); });
    auto* const progress = new Spinner(localized("Checking for updates…"));
    progress->setObjectName("updateProgress");
    setLayout(Layout::row({button, progress}, {.spacing = Metrics::tight}));

    // Copies the widget pointers, as the function outlives this constructor.
    const auto showState = [=, &model] {
        button->setEnabled(!model.plugins().empty() && !model.isCheckingUpdates());
        progress->setVisible(model.isCheckingUpdates());
    };
    model.observe(Change::inventory | Change::updateCheck, this, showState);
    // Sets the first state, without waiting for a change in the model.
    showState();
}

} // namespace wexla
