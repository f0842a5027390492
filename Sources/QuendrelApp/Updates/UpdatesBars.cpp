/*
 * Builds two control bars, one with status and actions, the other with format chips and the view
 * mode. Presses on buttons and chips go out as signals and change nothing here; the owner answers
 * by calling the setters, which redraw the titles, counts and selection. The view mode differs,
 * since the segmented control holds it and viewMode() reads it back. Status texts stay empty until
 * the setters first run.
 */
#include "QuendrelApp/Updates/UpdatesBars.h"

namespace wexla {

using namespace Layout;

UpdatesBars::UpdatesBars()
{
    // Both makers also fill the member pointers that the setters and viewMode() use, so they have
    // to run during construction.
    setLayout(stack({makeHeader(), makeChipsBar()}));
}

void UpdatesBars::setStatus(qsizetype productCount, const ProductVerificationSummary& summary,
                            const CatalogHealth& health)
{
    m_productCount->setText(localized("%lld products with updates", productCount));
    m_verification->setTitle(localized("%lld verified · %lld manual check", std::ssize(summary.verified),
                                       std::ssize(summary.manualCheck)));
    m_freshness->setCell(Cells::catalogFreshnessBadge(health));
}

void UpdatesBars::setSuppressed(const std::vector<SuppressedRow>& rows, bool shown)
{
    m_suppressedSummary->setText(suppressedSummary(rows));
    // The title names what a press will do, not the present state: while the rows are shown it
    // reads "Hide".
    m_suppressedToggle->setTitle(shown ? localized("Hide") : localized("Show"));
    m_suppressed->setHidden(rows.empty());
}

void UpdatesBars::setChips(const QMap<PluginFormat, qsizetype>& counts, qsizetype total,
                           std::optional<PluginFormat> selected)
{
    // An empty selection means no filter, which is what the "All" chip stands for.
    m_allChip->setContent({.label = localized("All"), .count = total, .selected = !selected});
    for (const auto& [format, chip] : m_formatChips.asKeyValueRange()) {
        // A format compared with an empty optional gives false, so without a selection no format
        // chip is marked. A format missing from the counts reads as 0 here and is hidden by the
        // next line.
        chip->setContent({rawValue(format), counts.value(format), formatTint(format), format == selected});
        chip->setVisible(counts.contains(format));
    }
}

UpdatesViewMode UpdatesBars::viewMode() const
{
    // The index is cast directly, so the segments in makeChipsBar() must stand in the order of the
    // values of UpdatesViewMode.
    return UpdatesViewMode(m_viewMode->currentIndex());
}

QWidget* UpdatesBars::makeHeader()
{
    m_productCount = new Label({}, Styles::caption, "productCount");
    m_verification = new Button(
        {.name = "verification",
         .kind = ButtonKind::link,
         .small = true,
         .help = localized(
             "Review which installed products have a verified version fact and which still need a manual check.")},
        [this] { Q_EMIT verificationRequested(); });
    m_freshness = new CellView({}, "catalogFreshness");
    m_suppressedSummary = new Label({}, Styles::faint, "suppressedSummary");
    m_suppressedToggle =
        new Button({.name = "toggleSuppressed",
                    .small = true,
                    .help = localized("Show or hide the updates you snoozed or marked as up to date.")},
                   [this] { Q_EMIT suppressedToggled(); });
    m_suppressed = widget(row({m_suppressedSummary, m_suppressedToggle}));
    auto* updateAll = new Button(
        {.name = "updateAll",
         .title = localized("Update All"),
         .symbol = "arrow.up.arrow.down.circle",
         .kind = ButtonKind::prominent,
         .small = true,
         .help = localized(
             "Open each vendor's updater app or downloads page. Ignores the format filter - always acts on all visible updates.")},
        [this] { Q_EMIT updateAllRequested(); });

    const std::vector<QWidget*> status{m_productCount, m_verification, m_freshness, m_suppressed};
    // Labels, button, badge and the suppressed group would differ in height by nature. One common
    // height keeps them level on a line of the flow.
    for (QWidget* each : status)
        each->setFixedHeight(Metrics::smallControlHeight);
    // The status items may wrap onto more lines, and top alignment keeps the button beside the
    // first.
    return controlBar({grow(flow(status, Metrics::spacing)), aligned(updateAll, Qt::AlignTop)});
}

QWidget* UpdatesBars::makeChipsBar()
{
    m_allChip = new FormatChip({localized("All")}, [this] { Q_EMIT formatChosen(std::nullopt); });
    std::vector<QWidget*> chips{m_allChip};
    for (const PluginFormat format : allCases<PluginFormat>()) {
        // Chips for all formats are made once, and setChips() later just updates, shows or hides
        // them. The format is captured by value because the loop variable is gone when the chip is
        // pressed.
        m_formatChips[format] =
            new FormatChip({rawValue(format)}, [this, format] { Q_EMIT formatChosen(format); });
        chips.push_back(m_formatChips[format]);
    }

    m_viewMode =
        new SegmentedControl(localized("View"), {{"listMode", localized("List"), "list.bullet"},
                                                 {"gridMode", localized("Cards"), "square.grid.2x2"}});
    setHelp(m_viewMode, localized("List or vendor cards"));
    connect(m_viewMode, &SegmentedControl::chosen, this, &UpdatesBars::viewModeChanged);
    // The stretches above and below centre the chips in the height of the bar.
    return controlBar({grow(stack({stretch, flow(chips), stretch})), aligned(m_viewMode, Qt::AlignTop)});
}

} // namespace wexla
