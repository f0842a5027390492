/*
 * Fills the inspector for a single plug-in: header, fields, protection, licence section and
 * actions. The widgets are built once in the constructor, and showPlugin then refills them from
 * the current plug-in and the model, after a new plug-in, a change in the model or the page being
 * shown. While the page is hidden that work is skipped, and the show event makes up for it. The
 * licence section is the exception, as it is created on demand and thrown away when the product
 * changes or the page is hidden. Uninstalling and hiding are passed on as signals of the
 * inspector, while a move to Unused is confirmed and started here.
 */
#include "QuendrelApp/Library/PluginDetails.h"

#include "PluginScanCore/Inventory/Atmos.h"
#include "PluginScanCore/Inventory/VendorCatalog.h"
#include "QuendrelApp/Library/BundleMates.h"
#include "QuendrelApp/Library/DetailView.h"
#include "QuendrelApp/Library/MoveProgress.h"
#include "QuendrelApp/Library/UpdateBlock.h"
#include "QuendrelApp/Model/VendorDisplayStore.h"
#include "QuendrelApp/Vault/LicenseSection.h"
#include "Support/Collections.h"
#include "Support/Text.h"

#include <QHideEvent>

#include <set>

namespace wexla {

using namespace Layout;

namespace {

// Stands in for an absent version, bundle ID or path.
constexpr auto missing = "—";
constexpr TextStyle valueStyle{TextRole::body, Tint::primary, 2};

// Puts a small heading in capitals over its content. The result is one widget, so a field that
// does not apply can be hidden together with its heading.
QWidget* field(const QString& title, const Item& content, const QString& name = {})
{
    return widget(column({new Label(Text::uppercased(title), Styles::sectionTitle), content},
                         {.spacing = Metrics::tight}),
                  name);
}

/// One for each format in which the product is installed.
Cell formatBadges(const PluginRows& installed, const QString& productKey)
{
    // The set drops repeats and puts the badges in the order of the enum, whatever the order of
    // the rows: three rows of the product in two formats give two badges.
    std::set<PluginFormat> formats;
    for (const PluginRowPtr& row : installed) {
        if (row->productKey == productKey)
            formats.insert(row->plugin.format);
    }
    return Cells::row(mapped<std::vector<Cell>>(formats, Cells::formatBadge));
}

Cell roleBadge(AtmosCategory role)
{
    return Cells::badge(rawValue(role), Tint::teal);
}

} // namespace

PluginDetails::PluginDetails(ScanModel& model, const ScreenServices& services, DetailView& inspector)
    : m_model(model), m_services(services), m_inspector(inspector)
{
    setObjectName("pluginDetails");
    // The three make functions create the widgets that the show functions write to, so they have
    // to run before anything can call showPlugin.
    setLayout(stack({new ScrollPage(column({makeHeader(), divider(), makeFields(), divider(), makeActions()},
                                           {.spacing = Metrics::section}))}));
    model.observe(Change::inventory | Change::pins | Change::stars | Change::updates | Change::licenses
                      | Change::trash,
                  this, [this] { showPlugin(); });
    // The progress of a move alters only whether two buttons are enabled, so it does not refill
    // the whole page at each step.
    model.observe(Change::unusedMove, this, [this] { showActions(); });
}

// An equal plug-in changes nothing, so setting the same one again costs no refill. The product key
// is kept beside the plug-in because the formats, the protection and the life of the licence
// section go by product, not by bundle.
void PluginDetails::setPlugin(const Plugin& plugin)
{
    if (plugin == m_plugin)
        return;
    m_plugin = plugin;
    // Another format of the same product keeps its licence section; only a different product gets
    // a new one.
    if (const QString key = plugin.productKey(); key != m_productKey) {
        m_productKey = key;
        discardLicenseSection();
    }
    showPlugin();
}

// Catches up with plug-ins set and model changes that came while the page was hidden. Qt already
// counts the widget as visible at this point, so showPlugin does not turn back.
void PluginDetails::showEvent(QShowEvent*)
{
    showPlugin();
}

void PluginDetails::hideEvent(QHideEvent* event)
{
    // A serial that was revealed must not be there still when the inspector comes back.
    if (!event->spontaneous())
        discardLicenseSection();
}

QLayout* PluginDetails::makeHeader()
{
    m_logo = new CellView;
    m_name = new Label({}, {TextRole::title, Tint::primary, 4}, "pluginName");
    m_vendor = new Label({}, {TextRole::body, Tint::secondary, 2}, "pluginVendor");
    // The new state is worked out at the click from the current one. Symbol and tint are not
    // touched here, but in showHeader.
    m_pin = new Button(
        {.name = "pin",
         .kind = ButtonKind::borderless,
         .help = localized(
             "Pin to the top of whatever list you’re viewing, for quick access. Temporary ordering — it doesn’t add to a collection.")},
        [this] { m_model.setPinned(m_plugin, !isPinned()); });
    m_star = new Button(
        {.name = "star",
         .kind = ButtonKind::borderless,
         .help = localized(
             "Add to your Starred collection — a saved favourites list you can open from the sidebar.")},
        [this] { m_model.setStarred({m_plugin}, !isStarred()); });
    return row({aligned(m_logo, Qt::AlignTop), grow(stack({m_name, m_vendor})),
                aligned(row({m_pin, m_star}, {.spacing = 0}), Qt::AlignTop)});
}

QLayout* PluginDetails::makeFields()
{
    m_formats = new CellView({}, "formats");
    m_version = new Label({}, valueStyle, "version");
    m_size = new Label({}, valueStyle, "size");
    m_updates = new UpdateBlock(m_model, m_services.workspace);
    m_architecture = new CellView({}, "architecture");
    // The text of this field and the next is fixed; showFields only decides whether they are seen.
    m_demoField = field(
        localized("Status"),
        row({new CellView(Cells::demoBadge()),
             grow(new Label(localized("Demo or trial detected from its name or bundle ID."), Styles::note))}),
        "demo");
    m_longAgoField =
        field(localized("Installed long ago"),
              new Label(localized("Bundle modified over two years ago. This is not a measure of use."),
                        Styles::note),
              "installedLongAgo");
    m_protection = new Label({}, valueStyle, "protection");
    // Stays empty until showLicenseSection puts a section in it, and holds the section's place
    // among the fields.
    m_licenseSlot = stack({});
    m_roles = new CellView({}, "immersiveRoles");
    m_rolesField = field(localized("Immersive"), m_roles);
    m_bundleID = new SelectableLabel({}, {TextRole::monospaced, Tint::primary, 4}, "bundleID");
    // A bundle ID has no spaces to wrap at, so a long one may break after its dots.
    m_bundleID->setBreaksAfter(".");
    m_path = new SelectableLabel({}, {TextRole::caption, Tint::secondary, 4}, "location");
    m_reveal = new Button({.name = "reveal", .title = localized("Reveal in Finder"), .small = true},
                          [this] { m_services.workspace.reveal(m_plugin.path); });
    m_bundleID->setAccessibleName(localized("Bundle ID"));
    m_path->setAccessibleName(localized("Location"));

    return column(
        {
            field(localized("Formats"), m_formats),
            field(localized("Version"), m_version),
            field(localized("Size"), m_size),
            field(localized("Updates"), m_updates),
            field(localized("Architecture"), m_architecture),
            m_demoField,
            m_longAgoField,
            field(localized("Protection"), m_protection),
            m_licenseSlot,
            m_rolesField,
            field(localized("Bundle ID"), m_bundleID),
            field(localized("Location"), column({m_path, m_reveal}, {.spacing = Metrics::close})),
        },
        {.spacing = Metrics::section});
}

QLayout* PluginDetails::makeActions()
{
    m_moveToUnused = new Button(
        {.name = "moveToUnused",
         .title = localized("Move to Unused…"),
         .symbol = "archivebox",
         .small = true,
         .help = localized("Soft-uninstall: move this bundle to the Unused folder. Fully reversible.")},
        [this] { confirmMoveToUnused(); });
    // Only the shown bundle is sent with the signal. The button moves nothing itself.
    m_uninstall = new Button(
        {.name = "uninstall",
         .title = localized("Uninstall (Move to Trash)…"),
         .symbol = "trash",
         .kind = ButtonKind::destructive,
         .small = true,
         .help = localized(
             "Moves this bundle — and every other installed format of the same product — to the macOS Trash. Recoverable from the Trash until it is emptied; fully undoable with ⌘Z.")},
        [this] { Q_EMIT m_inspector.uninstallRequested({m_plugin}); });
    auto* hideProduct = new Button(
        {.name = "hideProduct", .title = localized("Hide this plugin"), .symbol = "eye.slash", .small = true},
        [this] { Q_EMIT m_inspector.hideProductsRequested({m_plugin}); });
    // The host answers by showing another plug-in, so it gets a copy.
    m_hideVendor = new Button({.name = "hideVendor", .symbol = "eye.slash", .small = true}, [this] {
        Q_EMIT m_inspector.hideVendorRequested(std::optional(m_plugin.manufacturer));
    });
    return column({m_moveToUnused, m_uninstall, hideProduct, m_hideVendor, new MoveProgress(m_model)});
}

void PluginDetails::showPlugin()
{
    // The show event calls this again, so a hidden page may skip the work. This also keeps a
    // licence section from being created behind the user's back after hideEvent has discarded it.
    if (!isVisible())
        return;
    showHeader();
    showFields();
    showProtection();
    showLicenseSection();
    showActions();
    m_hideVendor->setTitle(
        localized("Hide all from %@", VendorCatalog::canonicalName(m_plugin.manufacturer)));
}

// Both buttons are off while plug-ins are being moved, so that a second move cannot be started
// from here. Hiding stays possible.
void PluginDetails::showActions()
{
    m_moveToUnused->setEnabled(!m_model.isMovingPlugins());
    m_uninstall->setEnabled(!m_model.isMovingPlugins());
}

void PluginDetails::showHeader()
{
    // An empty manufacturer counts as none, so the logo and the vendor line treat both alike.
    const std::optional<QString> vendor = Text::nonEmpty(m_plugin.manufacturer);
    m_logo->setCell(Cells::vendorLogo(m_services.logos, vendor, 24));
    m_name->setText(m_plugin.name);
    m_vendor->setOptionalText(vendor ? std::optional(VendorDisplayStore::name(vendor)) : std::nullopt);
    m_pin->setSymbol(isPinned() ? "pin.fill" : "pin");
    m_pin->setTint(isPinned() ? Tint::orange : Tint::secondary);
    m_star->setSymbol(isStarred() ? "star.fill" : "star");
    m_star->setTint(isStarred() ? Tint::yellow : Tint::secondary);
    // The button has only a symbol, so its accessible name has to say what a click will do, and it
    // changes with the state.
    m_star->setAccessibleName(isStarred() ? localized("Unstar") : localized("Star"));
}

void PluginDetails::showFields()
{
    // Looks through all the model's rows, not just those in the list, so formats that a filter
    // leaves out are shown too.
    m_formats->setCell(formatBadges(m_model.rows(), m_productKey));
    m_version->setText(m_plugin.version.value_or(missing));
    m_size->setText(m_plugin.formattedSize());
    m_updates->setPlugin(m_plugin);
    m_architecture->setCell(Cells::archBadge(m_plugin));
    m_demoField->setVisible(m_plugin.isDemo);
    // Without an installation date nothing can be said about age, and the field stays hidden.
    m_longAgoField->setVisible(m_plugin.installedAt
                               && *m_plugin.installedAt < LibraryList::longAgo(Date::now()));

    const std::vector<AtmosCategory> roles = atmosCategories(m_plugin);
    m_roles->setCell(Cells::row(mapped<std::vector<Cell>>(roles, roleBadge)));
    // Without roles the row of badges is empty, so the heading goes with it.
    m_rolesField->setVisible(!roles.empty());

    m_bundleID->setText(m_plugin.bundleIdentifier.value_or(missing));
    m_path->setText(Text::nonEmpty(m_plugin.path).value_or(missing));
    // The tooltip gets the path itself, not the dash that the label shows for an empty one.
    setHelp(m_path, m_plugin.path);
    m_reveal->setEnabled(!m_plugin.path.isEmpty());
}

void PluginDetails::showProtection()
{
    std::optional<QString> protection;
    // A licence type noted for the plug-in comes before the detection by product key. A note of
    // type “Serial” on a product among the candidate keys shows “Serial”; with its type left empty
    // the same note gives way to “iLok / PACE”.
    if (const auto note = m_model.licenseEntry(m_plugin); note && !note->licenseType.isEmpty())
        protection = note->licenseType;
    else if (m_model.candidateKeys().contains(m_productKey))
        protection = localized("iLok / PACE");
    m_protection->setText(protection.value_or(localized("None")));
    // Tells a real value from the “None” that fills in for it, which is drawn in the secondary
    // tint.
    m_protection->setTint(protection ? Tint::primary : Tint::secondary);
}

void PluginDetails::showLicenseSection()
{
    // A section that exists is handed the plug-in instead of being rebuilt, so a refill after a
    // change in the model does not replace the widget that the user may be working in.
    if (m_licenseSection)
        return m_licenseSection->setPlugin(m_plugin);
    m_licenseSection = new LicenseSection(m_plugin, m_model, m_services);
    m_licenseSlot->addWidget(m_licenseSection);
}

// The pointer and the slot have to be emptied together: showLicenseSection takes a pointer that is
// set for a section still in use, and would otherwise not create the next one.
void PluginDetails::discardLicenseSection()
{
    m_licenseSection = nullptr;
    clear(m_licenseSlot);
}

void PluginDetails::confirmMoveToUnused()
{
    const QString message = localized(
        "The %@ bundle is moved out of your plugin folder into a managed Unused folder. You can restore it any time from the Unused list — nothing is deleted.",
        rawValue(m_plugin.format));
    // The action keeps its own copy of the plug-in. If the inspector has gone on to another one
    // before the user confirms, the bundle named in the question is still the one that moves.
    confirm(this,
            {localized("Move “%@” to Unused?", m_plugin.name),
             BundleMates::withWarning(message, {m_plugin}, m_model.plugins())},
            localized("Move to Unused"), ButtonKind::destructive, [this, plugin = m_plugin] {
                m_model.performMoveToUnused({plugin}, localized("Move to Unused"));
            });
}

} // namespace wexla
