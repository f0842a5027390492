/*
 * Carries out what the inspector, the library and the toolbar ask for: showing the selection,
 * exporting and moving plug-ins. Uninstalling and the batch actions share one path: work out the
 * candidates from the whole inventory, stop if there are none, and otherwise open a sheet through
 * review(). What a sheet or the inspector reports as moved is then taken out of the library's
 * selection.
 */
#include "QuendrelApp/Library/ContentView.h"
#include "QuendrelApp/Library/DetailView.h"
#include "QuendrelApp/Library/LibraryControls.h"
#include "QuendrelApp/Library/LibraryExports.h"
#include "QuendrelApp/Library/LibraryView.h"
#include "QuendrelApp/Library/ListBatchApplySheet.h"
#include "QuendrelApp/Library/UninstallToTrashSheet.h"

namespace wexla {

void ContentView::connectInspector()
{
    connect(m_library, &LibraryView::changed, this, &ContentView::showSelectionInInspector);
    connect(m_inspector, &DetailView::hideProductsRequested, m_library, &LibraryView::hideProducts);
    connect(m_inspector, &DetailView::hideVendorRequested, m_library, &LibraryView::hideVendor);
    connect(m_inspector, &DetailView::moved, m_library, &LibraryView::deselect);
    connect(m_inspector, &DetailView::uninstallRequested, this, &ContentView::requestUninstallToTrash);
}

void ContentView::connectExports()
{
    connect(m_controls, &LibraryControls::csvExportRequested, this,
            [this] { LibraryExports::exportCSV(m_model, m_services, this); });
    connect(m_controls, &LibraryControls::pdfExportRequested, this,
            [this] { LibraryExports::exportPDF(m_model, m_services); });
    connect(m_controls, &LibraryControls::htmlExportRequested, this,
            [this] { LibraryExports::exportShareHTML(m_model, m_services, this); });
}

void ContentView::showSelectionInInspector()
{
    // Holds just the selected rows that the library shows now. With none or several of them the
    // focused plug-in is looked up in the model instead, so a screen that sets nothing but a focus
    // still fills the inspector.
    std::vector<Plugin> selected = m_library->selectedPlugins();
    // A search or a chip can hide the focused row; the one that is seen selected then comes first.
    const std::optional<Plugin> shown =
        selected.size() == 1 ? selected.front() : m_model.plugin(m_library->selection().focusedID);
    m_inspector->setPlugins(shown, std::move(selected));
}

void ContentView::requestUninstallToTrash(const std::vector<Plugin>& plugins)
{
    const UninstallRequest request{.plugins =
                                       TrashUninstall::uninstallCandidates(plugins, m_model.plugins())};
    if (!request.plugins.empty())
        review(new UninstallToTrashSheet(request, m_model, this));
}

void ContentView::requestListBatch(ListBatchAction action)
{
    // The list is looked up anew for each request, so the batch works on its present members; a
    // filter without a named list ends here.
    const std::optional<NamedList> list = m_model.namedList(m_filter.listID());
    if (!list)
        return;
    const ListBatchRequest request{.action = action,
                                   .list = *list,
                                   .candidates =
                                       ListBatchApply::candidates(action, *list, m_model.plugins())};
    if (!request.candidates.empty())
        review(new ListBatchApplySheet(request, m_model, m_services, this));
}

void ContentView::review(ReviewSheet* sheet)
{
    // Connected before the sheet opens, so that no move goes unnoticed.
    connect(sheet, &ReviewSheet::moved, m_library, &LibraryView::deselect);
    sheet->open();
}

} // namespace wexla
