/*
 * Handles the part of the sidebar that the user can edit: a row for each named list, its menu, and
 * the dialogs to create, rename and delete. The dialogs change only the model, and the rows follow
 * when its observer calls showLists(). Callbacks keep copies of a list or its ID, not references,
 * because the rows and the model's lists can change while a menu or dialog is open.
 */
#include "QuendrelApp/Library/Sidebar.h"
#include "Support/Formatting.h"

namespace wexla {

Button* Sidebar::makeNewListButton()
{
    return new Button(
        {.name = "newList",
         .title = localized("New list…"),
         .symbol = "plus.circle",
         .kind = ButtonKind::borderless,
         .small = true,
         .help = localized("Create a new named list. Pre-fills with the current selection if any."),
         .tint = Tint::secondary},
        [this] { askForNewList(); });
}

SidebarRow* Sidebar::listRow(const NamedList& list)
{
    SidebarRow* const row =
        makeRow("sidebar-list-" + list.id, {Filter::ofList(list.id), list.name, "list.bullet.rectangle"});
    // The prompt names the list, while the announcement gives only the number of plug-ins.
    acceptDrops(
        row,
        [](qsizetype count, const QString& name) {
            return localized("Add %lld plugin(s) to “%@”", count, name);
        },
        [](qsizetype count) { return localized("Added %lld plugin(s) to list", count); },
        [this, list](const std::vector<Plugin>& plugins) {
            return m_model.addPluginsToList(plugins, list.id);
        });

    row->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a position within the row, but the menu needs one on the screen.
    connect(row, &QWidget::customContextMenuRequested, this,
            [this, row, list](QPoint position) { showListMenu(list, row->mapToGlobal(position)); });
    return row;
}

void Sidebar::showLists()
{
    // Noted before the old rows are cleared, since the loop below sees only new ones. Focus
    // returns only to the row of the current filter, so a rebuild doesn't break off movement by
    // the arrow keys.
    const bool hadFocus = std::ranges::any_of(m_listRows, &QWidget::hasFocus);
    Layout::clear(m_lists);
    m_listRows.clear();

    for (const NamedList& list : m_model.namedLists()) {
        SidebarRow* const row = m_listRows.emplace_back(listRow(list));
        Layout::append(m_lists, {row});
        if (hadFocus && row->filter() == m_filter)
            row->setFocus();
    }
    // The new rows have neither a mark nor a place in the Tab order until this runs.
    markCurrentRow();
}

void Sidebar::showListCounts()
{
    for (SidebarRow* row : m_listRows) {
        // A list can name plug-ins that are not installed. With 3 of 5 installed the row reads "3
        // of 5", and with all 5 just "5".
        const auto [installed, total] = m_model.namedListInstalledCount(row->filter().listID());
        row->setCountText(installed == total ? Formatting::number(total)
                                             : localized("%lld of %lld", installed, total));
        row->setAccessibleName(localized("%@, %lld plugin(s)", row->title(), installed));
    }
}

void Sidebar::showListMenu(const NamedList& list, QPoint position)
{
    // Read once, so the number in the menu's title and the plug-ins it adds stay the same even if
    // the selection changes while the menu is open.
    const std::vector<Plugin> selected = m_selectedPlugins();
    QMenu& menu = contextMenu(this, position);
    addMenuItem(menu, {.name = "rename", .title = localized("Rename…")}, [this, list] { askToRename(list); });
    addMenuItem(menu,
                {.name = "add",
                 .title = localized("Add %lld plugin(s) to list", std::ssize(selected)),
                 .enabled = !selected.empty()},
                [this, selected, id = list.id] { m_model.addPluginsToList(selected, id); });
    menu.addSeparator();
    addMenuItem(menu, {.name = "delete", .title = localized("Delete…"), .destructive = true},
                [this, list] { askToDelete(list); });
}

void Sidebar::askForNewList()
{
    askForText(this,
               {.title = localized("New list"),
                .placeholder = localized("Name"),
                .confirmTitle = localized("Create")},
               [this, members = m_selectedPlugins()](const QString& name) {
                   if (const auto id = m_model.createNamedList(name, members))
                       Q_EMIT filterRequested(Filter::ofList(*id));
               });
}

// Only the ID is kept for the callback; the old name just fills the text field.
void Sidebar::askToRename(const NamedList& list)
{
    askForText(this,
               {.title = localized("Rename list"),
                .placeholder = localized("Name"),
                .text = list.name,
                .confirmTitle = localized("Rename")},
               [this, id = list.id](const QString& name) { m_model.renameNamedList(id, name); });
}

// Nothing is removed until the user confirms.
void Sidebar::askToDelete(const NamedList& list)
{
    confirm(this,
            {localized("Delete “%@” list?", list.name),
             localized("Removes the list and its members. Undo restores it.")},
            localized("Delete"), ButtonKind::destructive,
            [this, id = list.id] { m_model.removeNamedList(id, true); });
}

} // namespace wexla
