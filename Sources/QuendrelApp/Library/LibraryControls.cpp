/*
 * Offers the list's toolbar controls and turns their use into signals, which the host connects to
 * the library, the batch sheets and the exports. Rescan is the exception and calls the model
 * directly. showState() alone decides what is visible or enabled, from the model and the filter,
 * and runs at the start, on a new filter and on the model's changes.
 */
#include "QuendrelApp/Library/LibraryControls.h"

#include "QuendrelApp/Appearance/Tour/TutorialOverlay.h"
#include "QuendrelApp/Library/ToolbarButtons.h"

namespace wexla {

using namespace Layout;

LibraryControls::LibraryControls(ScanModel& model)
    : m_model(model), m_batch(makeBatchMenu()), m_export(makeExportMenu()),
      m_rescan(toolbarButton("rescan", "arrow.clockwise", localized("Rescan"), [this] { m_model.scan(); })),
      m_rescanProgress(new Spinner(localized("Rescanning plugins…")))
{
    setObjectName("libraryControls");
    m_rescanProgress->setObjectName("rescanProgress");
    setTutorialAnchor(m_rescan, "toolbar-rescan");
    setLayout(row({makeViewPicker(),
                   row({m_batch, m_export, new CheckUpdatesButton(model), m_rescan, m_rescanProgress},
                       {.spacing = Metrics::tight}),
                   makeSearchField()}));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // This mask must cover whatever showState() reads from the model; a value whose change is left
    // out would leave a button in its old state until something else happened.
    model.observe(Change::inventory | Change::scanning | Change::libraryList | Change::namedLists
                      | Change::trash | Change::unusedMove,
                  this, [this] { showState(); });
    showState();
}

void LibraryControls::setFilter(const Filter& filter)
{
    m_filter = filter;
    showState();
}

QWidget* LibraryControls::makeViewPicker()
{
    // The index of the chosen segment is cast straight to ViewMode, so the segments must stand in
    // the order of that enum's values: the list first, then the cards.
    auto* const picker =
        new SegmentedControl(localized("View"), {{"viewList", localized("List"), "list.bullet"},
                                                 {"viewCards", localized("Cards"), "square.grid.2x2"}});
    setHelp(picker, localized("List or vendor cards"));
    connect(picker, &SegmentedControl::chosen, this,
            [this](int index) { Q_EMIT viewModeChosen(ViewMode(index)); });
    return picker;
}

QWidget* LibraryControls::makeSearchField()
{
    auto* const field = new SearchField(localized("Search name or vendor"), "librarySearch");
    // Follows each edit of the text, so the list narrows as the user types, without Return.
    connect(field, &QLineEdit::textChanged, this, &LibraryControls::searchChanged);
    return field;
}

Button* LibraryControls::makeBatchMenu()
{
    Button* const button = toolbarButton(
        "batchApply", "checklist",
        localized("Batch-apply this list: keep only its members, or uninstall the list or "
                  "everything outside it — with a review step and Touch ID before anything moves."));
    // The help text is a whole sentence, so assistive tools get this short name instead.
    button->setAccessibleName(localized("Batch apply"));

    QMenu& menu = button->ensureMenu();
    // Captures by reference because it is used just within this function; the inner action
    // outlives it and therefore copies its ListBatchAction.
    const auto add = [&](const MenuItem& item, ListBatchAction action) {
        addMenuItem(menu, item, [this, action] { Q_EMIT listBatchRequested(action); });
    };
    add({.name = "keepOnlyList", .title = localized("Keep only this list…")}, ListBatchAction::keepOnlyList);
    menu.addSeparator();
    add({.name = "uninstallList", .title = localized("Uninstall this list…"), .destructive = true},
        ListBatchAction::uninstallList);
    add({.name = "uninstallNonList",
         .title = localized("Uninstall everything not in this list…"),
         .destructive = true},
        ListBatchAction::uninstallNonList);
    return button;
}

Button* LibraryControls::makeExportMenu()
{
    Button* const button = toolbarButton("export", "square.and.arrow.up",
                                         localized("Export the current list (includes hidden items)"));
    QMenu& menu = button->ensureMenu();
    addMenuItem(menu, {"exportCSV", localized("Export CSV…")}, [this] { Q_EMIT csvExportRequested(); });
    addMenuItem(menu, {"exportPDF", localized("Export PDF…")}, [this] { Q_EMIT pdfExportRequested(); });
    addMenuItem(menu, {"exportHTML", localized("Export HTML…")}, [this] { Q_EMIT htmlExportRequested(); });
    return button;
}

void LibraryControls::showState()
{
    // Hidden unless the filter names a list that the model still has, so deleting the list takes
    // the menu away as well.
    m_batch->setVisible(m_model.namedList(m_filter.listID()).has_value());
    m_batch->setEnabled(!m_model.isMovingPlugins());
    m_export->setEnabled(!m_model.exportRows().empty());
    m_rescan->setEnabled(!m_model.isScanning());
    // Accompanies a repeated scan only. While the inventory is still empty, the library has a
    // loading placeholder of its own in the list's place.
    m_rescanProgress->setVisible(m_model.isScanning() && !m_model.plugins().empty());
}

} // namespace wexla
