/*
 * Builds the context menus for the library's table rows, cards and vendor groups. The row and card
 * menus work out their targets on opening, and their entries keep a copy of that list, so a click
 * acts on the plug-ins that the titles counted even if the list has changed since. Both share the
 * star and hide entries, which first run a step that the menu supplies.
 */
#include "QuendrelApp/Library/LibraryView.h"

namespace wexla {

void LibraryView::showRowMenu(const QPoint& position)
{
    const PluginRows targets = m_selection.among(shownRows());
    QMenu& menu = contextMenu(this, position);
    // The targets are already the selection, so nothing has to happen before an entry acts.
    addStarAndHide(menu, targets, [] {});

    QMenu& lists = addSubmenu(menu, {.name = "addToList",
                                     .title = localized("Add %lld plugin(s) to list", std::ssize(targets)),
                                     .symbol = "list.bullet"});
    for (const NamedList& list : m_model.namedLists()) {
        addMenuItem(lists, {.name = list.id, .title = list.name, .symbol = "list.bullet"},
                    [this, targets, id = list.id] { m_model.addPluginsToList(pluginsOf(targets), id); });
    }
    // A disabled line stands in for the lists, so that the submenu does not open empty.
    if (m_model.namedLists().empty())
        addMenuItem(lists, {.title = localized("No lists yet"), .enabled = false});
}

void LibraryView::showCardMenu(const QString& id, const QPoint& position)
{
    const PluginRows targets = m_selection.targets(id, shownRows());
    // Runs when an entry is chosen, not when the menu opens, so a menu that is dismissed leaves
    // the selection alone. A card inside the selection keeps all of it; one outside becomes the
    // only one selected.
    const Action adoptCard = [this, id] {
        if (!m_selection.ids.contains(id))
            setSelection(Selection::only(id));
    };

    QMenu& menu = contextMenu(this, position);
    addStarAndHide(menu, targets, adoptCard);
    menu.addSeparator();
    addMenuItem(menu,
                {.name = "uninstall",
                 .title = localized("Uninstall (Move to Trash)…"),
                 .symbol = "trash",
                 .destructive = true,
                 .enabled = !m_model.isMovingPlugins()},
                [this, targets, adoptCard] {
                    adoptCard();
                    Q_EMIT uninstallRequested(pluginsOf(targets));
                });
}

// Needs a group with at least one plug-in, since the key to hide is read from the first.
void LibraryView::showVendorMenu(const VendorGroup& group, const QPoint& position)
{
    // The name that is shown may be a spelling with a key of its own.
    addMenuItem(contextMenu(this, position),
                {.name = "hideVendor", .title = localized("Hide %@", group.vendor), .symbol = "eye.slash"},
                [this, vendor = group.plugins.front()->plugin.manufacturer] { hideVendor(vendor); });
}

void LibraryView::addStarAndHide(QMenu& menu, const PluginRows& targets, const Action& before)
{
    const qsizetype count = std::ssize(targets);
    // One unstarred target is enough to offer starring: with two of three starred the entry reads
    // as starring 3, and only with all three starred does it unstar. The click reuses this answer,
    // so it does what the title said.
    const bool areStarred = std::ranges::all_of(
        targets, [this](const PluginRowPtr& row) { return m_model.starred().contains(row->productKey); });

    addMenuItem(menu,
                {.name = "star",
                 .title = areStarred ? localized("Unstar") : localized("Star %lld plugin(s)", count),
                 .symbol = areStarred ? "star.slash" : "star"},
                [=, this] {
                    before();
                    m_model.setStarred(pluginsOf(targets), !areStarred);
                });
    addMenuItem(menu,
                {.name = "hide", .title = localized("Hide %lld plugin(s)", count), .symbol = "eye.slash"},
                [=, this] {
                    // The card has to be selected first, because hiding moves the selection on
                    // from where it stands.
                    before();
                    hideProducts(pluginsOf(targets));
                });
}

} // namespace wexla
