/*
 * Shows one plug-in's update as a set of parts that are built once and then shown or hidden. The
 * caller passes a plug-in to setPlugin, which reads its state from the scan model, fills in the
 * offer and picks the visible parts. The buttons act later on the stored copy of that plug-in and
 * change the model, not the block. Nothing here observes the model, so setPlugin must be called
 * again for a change to show.
 */
#include "QuendrelApp/Library/UpdateBlock.h"

#include "PluginScanCore/Updates/UpdateSourceLabel.h"
#include "QuendrelApp/Appearance/UpdateSourceUI.h"
#include "QuendrelApp/Model/VendorUpdater.h"

namespace wexla {

using namespace Layout;

namespace {

constexpr TextStyle footnote{TextRole::caption2, Tint::tertiary, TextStyle::anyLines};
constexpr Options closeTogether{.spacing = Metrics::close};

Cell statusLine(const QString& symbol, const QString& text, Tint tint)
{
    return Cells::labelled(symbol, text, {TextRole::calloutMedium, tint, 3});
}

Cell sourceLine(const std::optional<QString>& source)
{
    // The catalog's internal name is replaced for display, while the tooltip is still looked up by
    // the original source.
    return Cells::text(UpdateSourceLabel::isCatalog(source) ? localized("WEXLA catalog") : source,
                       {TextRole::caption2, Tint::tertiary})
        .withHelp(UpdateSourceUI::tooltip(source));
}

} // namespace

// The note must be created before makeSnoozedPart, which puts it into a layout. The order of the
// fields in the header ensures this, so keep it when moving them.
UpdateBlock::UpdateBlock(ScanModel& model, Workspace& workspace)
    : m_model(model), m_workspace(workspace), m_snoozeNote(new Label({}, footnote)),
      m_marked(makeMarkedPart()), m_snoozed(makeSnoozedPart()), m_choices(makeChoices()),
      m_vendorUpdater(
          new Button({.name = "vendorUpdater", .symbol = "arrow.up.forward.app", .small = true},
                     [this] { VendorUpdater::open(m_workspace, m_plugin.manufacturer, m_plugin.name); }))
{
    setObjectName("updateBlock");
    setLayout(column({m_marked, m_offer, m_snoozed, m_choices, m_vendorUpdater}, closeTogether));
}

void UpdateBlock::setPlugin(const Plugin& plugin)
{
    // The buttons' handlers read this copy when they are clicked, by which time the argument may
    // be gone.
    m_plugin = plugin;
    const UpdateInfo update = m_model.updates().value(plugin.id());
    // Requiring a version here is what lets showOffer dereference it unchecked.
    const bool hasUpdate = update.status == UpdateStatus::updateAvailable && update.latestVersion;
    // The states exclude each other in steps: a mark hides the offer, and a snooze counts only for
    // an offer. A marked update shows just the marked part, a snoozed one the offer with the
    // snooze note, and another one the offer with the two choices. Without an update only the
    // vendor button remains.
    const bool isMarked = hasUpdate && m_model.isManuallyUpToDate(plugin);
    const bool isOffered = hasUpdate && !isMarked;
    const bool isSnoozed = isOffered && m_model.isSnoozed(plugin);

    if (isOffered)
        showOffer(update);
    m_marked->setVisible(isMarked);
    m_offer->setVisible(isOffered);
    m_snoozed->setVisible(isSnoozed);
    m_choices->setVisible(isOffered && !isSnoozed);

    const QString action = VendorUpdater::actionLabel(m_workspace, plugin.manufacturer);
    m_vendorUpdater->setTitle(action);
    m_vendorUpdater->setHelp(action);
}

QWidget* UpdateBlock::makeMarkedPart()
{
    auto* unmark = new Button(
        {.name = "unmark",
         .title = localized("Undo mark as up to date"),
         .small = true,
         .help = localized(
             "Remove your up-to-date declaration and let WEXLA Manager check this update normally again.")},
        [this] {
            // Passing no version removes the mark. It is keyed by product, so it goes for the
            // product's other formats too.
            m_model.setManualUpToDate(m_plugin.productKey(), std::nullopt,
                                      localized("Clear Up-to-Date Mark"));
        });
    return widget(column(
        {new CellView(statusLine("checkmark.circle.fill", localized("Marked up to date by you"), Tint::blue)),
         new Label(localized("Not vendor-verified — clears automatically if the installed version changes."),
                   footnote),
         unmark},
        closeTogether));
}

QWidget* UpdateBlock::makeSnoozedPart()
{
    auto* unsnooze = new Button(
        {.name = "unsnooze",
         .title = localized("Undo snooze"),
         .small = true,
         .help = localized("Bring this update back to the Updates list now.")},
        [this] { m_model.setSnoozed(m_plugin.productKey(), std::nullopt, localized("Unsnooze Update")); });
    return widget(column({m_snoozeNote, unsnooze}, closeTogether));
}

QWidget* UpdateBlock::makeChoices()
{
    auto* snooze = new Button(
        {.name = "snooze",
         .title = localized("Snooze this version"),
         .small = true,
         .help = localized(
             "Hide this update from the Updates list until a newer version is released. Undo anytime.")},
        [this] { m_model.snoozeUpdate(m_plugin); });
    auto* mark = new Button(
        {.name = "markUpToDate",
         .title = localized("Mark as up to date"),
         .small = true,
         .help = localized(
             "Declare this plugin up to date yourself — not vendor-verified. Reappears if the installed version changes.")},
        [this] { markAsUpToDate(); });
    return widget(flow({snooze, mark}));
}

void UpdateBlock::markAsUpToDate()
{
    // Without a version this would clear the mark of the product's other formats.
    if (m_plugin.version)
        m_model.setManualUpToDate(m_plugin.productKey(), m_plugin.version, localized("Mark as Up to Date"));
}

void UpdateBlock::showOffer(const UpdateInfo& update)
{
    // A filtered update is still described here, only in a muted tint and with a note saying why
    // the Updates list lacks it. A paid upgrade with the filter off stays green and has just the
    // paid note; an update that isn't paid has neither.
    const bool isFilteredOut = update.isPaidUpgrade && m_model.hidePaidUpgrades();
    m_offer->setCell(
        Cells::column(
            {
                statusLine("arrow.up.circle.fill", localized("Update available → %@", *update.latestVersion),
                           isFilteredOut ? Tint::secondary : Tint::green),
                sourceLine(update.source),
                Cells::when(update.isPaidUpgrade,
                            Cells::text(localized("Likely a paid upgrade (major version)"), Styles::note)),
                Cells::when(isFilteredOut, Cells::text(localized("Hidden by your Updates filter"), footnote)),
            })
            .growing());
    // Set for any offer, snoozed or not, as setPlugin alone decides whether the note is visible.
    m_snoozeNote->setText(
        localized("Snoozed — hidden until a newer version than %@ appears", *update.latestVersion));
}

} // namespace wexla
