/*
 * Composes the cells that draw updates as list rows, cards, vendor headers and set-aside rows. No
 * state is kept: a call builds a new cell from the row and, where needed, the logo store and the
 * caller's actions. Private builders supply the pieces that rows and cards share. Several of them
 * deal with height, reserving room for parts that may be absent or shorter, so that neighbours
 * stay level.
 */
#include "QuendrelApp/Updates/UpdateCells.h"

#include "PluginScanCore/Updates/UpdateSourceLabel.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Appearance/UpdateSourceUI.h"
#include "Support/Collections.h"

namespace wexla::UpdateCells {
namespace {

constexpr int rowLogoSize = 28;
constexpr int cardLogoSize = 22;
constexpr int headerLogoSize = 20;
constexpr int arrowSize = 10;
constexpr double suppressedOpacity = 0.55;

constexpr Cells::Options rowLayout{.spacing = Metrics::roomy, .alignment = Qt::AlignTop};
constexpr TextStyle remarkStyle{TextRole::caption2, Tint::tertiary};
// The last value is the number of lines, which updateCard() multiplies by the height of one line
// to reserve room for the name.
constexpr TextStyle cardNameStyle{TextRole::bodyStrong, Tint::primary, 2};

// An empty box of no width stands beside the cell and props the row up to the given height. With a
// height of 20, a cell 14 high sits in a row of 20, while one 30 high keeps its 30. Spacing is
// zero so that the box adds no gap.
Cell atLeastAsTall(Cell cell, int height)
{
    return Cells::row({std::move(cell), Cells::custom({0, height}, {})}, {.spacing = 0});
}

Cell versionChange(const UpdateRow& row, const TextStyle& installed, const TextStyle& latest)
{
    // A dash replaces an unknown version, so the arrow has something on both sides.
    return Cells::row({Cells::text(row.installedVersion.value_or("-"), installed),
                       Cells::symbol("arrow.right", Tint::tertiary, arrowSize),
                       Cells::text(row.latestVersion.value_or("-"), latest)});
}

Cell offer(const UpdateRow& row)
{
    // The badge is built for free upgrades too, because its height sets the height of the line
    // with or without it. It has to be measured before it is moved into the row below.
    Cell paid = Cells::badge(localized("paid"), Tint::orange)
                    .withHelp(localized("Likely a paid upgrade (major version)"));
    const int height = paid.heightForWidth(paid.width);
    return atLeastAsTall(
        Cells::row({versionChange(row, Styles::caption, {TextRole::captionStrong, Tint::green}),
                    Cells::when(row.isPaidUpgrade, std::move(paid))}),
        height);
}

Cell sourceLabel(const std::optional<QString>& source)
{
    // Catalog sources share one label, and any other source appears as it stands. The tooltip is
    // made from the raw source in both cases.
    return Cells::text(UpdateSourceLabel::isCatalog(source) ? localized("WEXLA catalog") : source,
                       remarkStyle)
        .withHelp(UpdateSourceUI::tooltip(source));
}

Cell reportButton(const Actions& actions)
{
    // One string serves as the help and as the text for readAs(), since it says more than the
    // short title on the button.
    const QString help = localized("Report Wrong Update");
    return Cells::button({.name = "report",
                          .title = localized("Report"),
                          .symbol = "exclamationmark.bubble",
                          .kind = ButtonKind::borderless,
                          .small = true,
                          .help = help},
                         actions.reportAction)
        .readAs(help);
}

Cell updateButton(const Actions& actions)
{
    return Cells::button(
        {.name = "update", .title = localized("Update"), .small = true, .help = actions.updateHelp},
        actions.updateAction);
}

} // namespace

Cell updateRowView(VendorLogoStore& logos, const UpdateRow& row, const Actions& actions)
{
    Cell details =
        Cells::column({nameAndVendor(row.name, row.vendor, Styles::name),
                       Cells::row({offer(row), sourceLabel(row.source)}), formatBadges(row.formats)});
    return Cells::row({Cells::vendorLogo(logos, row.vendor, rowLogoSize), std::move(details).growing(),
                       Cells::row({reportButton(actions), updateButton(actions)})},
                      rowLayout);
}

Cell updateCard(VendorLogoStore& logos, const UpdateRow& row, const Actions& actions)
{
    // Room for two lines of every name keeps the cards of a line level.
    const int nameHeight = cardNameStyle.lines * textHeight({}, cardNameStyle, 0);
    // The row of badges is opened up and its children are given to a flow, which can wrap them in
    // a narrow card. The stretch between the buttons pushes them to opposite edges.
    return Cells::column(
        {Cells::row({Cells::vendorLogo(logos, row.vendor, cardLogoSize),
                     atLeastAsTall(Cells::text(row.name, cardNameStyle), nameHeight)},
                    {.spacing = Metrics::spacing}),
         offer(row), Cells::flow(formatBadges(row.formats).children),
         Cells::row({reportButton(actions), Cells::stretch(), updateButton(actions)}, {.spacing = 0})},
        Metrics::spacing);
}

Cell vendorHeader(VendorLogoStore& logos, const UpdateVendorGroup& group)
{
    // The group must hold at least one row, which groupedByVendor() ensures. The logo is looked up
    // by the vendor as scanned, whereas the title shows the canonical name.
    return Cells::row({Cells::vendorLogo(logos, group.rows.front().vendor, headerLogoSize),
                       Cells::text(group.vendor, Styles::headline), Cells::count(std::ssize(group.rows))});
}

Cell suppressedUpdateRowView(VendorLogoStore& logos, const SuppressedRow& item, const Action& onUndo)
{
    const UpdateRow& row = item.row;
    // The versions come from versionChange() directly and not through offer(), so a set-aside row
    // has no paid badge and shows both versions equally faint.
    Cell details = Cells::column(
        {nameAndVendor(row.name, row.vendor, {TextRole::bodyStrong, Tint::secondary}, Tint::tertiary),
         Cells::row({versionChange(row, Styles::faint, Styles::faint),
                     Cells::text(item.reasonText(), remarkStyle)})});
    Cell undo = Cells::button({.name = "undo",
                               .title = localized("Undo"),
                               .small = true,
                               .help = localized("Bring this update back to the Updates list now.")},
                              onUndo);
    // The text for readAs() joins the name and the reason, such as "Name — Snoozed", and leaves
    // out the versions.
    return Cells::row({Cells::vendorLogo(logos, row.vendor, rowLogoSize, suppressedOpacity),
                       std::move(details).growing(), std::move(undo)},
                      rowLayout)
        .readAs(row.name + " — " + item.reasonText());
}

Cell nameAndVendor(const QString& name, const std::optional<QString>& vendor, const TextStyle& nameStyle,
                   Tint vendorTint)
{
    return Cells::row({Cells::text(name, nameStyle), Cells::text(vendor, {TextRole::body, vendorTint})});
}

Cell formatBadges(const std::vector<PluginFormat>& formats)
{
    return Cells::row(mapped<std::vector<Cell>>(formats, Cells::formatBadge), {.spacing = Metrics::tight});
}

} // namespace wexla::UpdateCells
