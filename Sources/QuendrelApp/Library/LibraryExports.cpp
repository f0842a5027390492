/*
 * Writes the model's export rows as CSV, PDF or HTML through one shared save step, which asks for
 * the path and hands it to a writer. The formats differ in what surrounds that step: CSV opens a
 * guide afterwards, HTML asks for its options first, and PDF needs no sheet and so no window.
 */
#include "QuendrelApp/Library/LibraryExports.h"

#include "Platform/Locations.h"
#include "QuendrelApp/Appearance/PDFExport.h"
#include "QuendrelApp/Library/CSVImportGuideSheet.h"
#include "QuendrelApp/Library/ShareHTMLSheet.h"
#include "QuendrelApp/Model/ExportFile.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "Support/Collections.h"
#include "Support/Paths.h"

#include <QPointer>

namespace wexla {
namespace {

SavePanel savePanel(const QString& extension)
{
    // For "csv" this suggests the name "plugins.csv" and offers a type labelled "CSV".
    return {"plugins." + extension, FileType{extension.toUpper(), {extension}}};
}

std::vector<ExportRow> exportRowsOf(const ScanModel& model)
{
    return mapped<std::vector<ExportRow>>(model.exportRows(), [](const PluginRowPtr& row) {
        return ExportRow{row->plugin, row->vendorName};
    });
}

} // namespace

void LibraryExports::exportCSV(ScanModel& model, const ScreenServices& services, QWidget* window)
{
    // Becomes null if the window is destroyed while the save panel is open, and the guide is then
    // left out.
    const QPointer host(window);
    const auto saved = ExportFile::save(model, services.panels, savePanel("csv"), [&](const QString& path) {
        ExportFile::write(ExportSanitize::csv(exportRowsOf(model), Locations::home()), path);
    });
    if (saved && host)
        (new CSVImportGuideSheet({.fileName = Paths::lastComponent(*saved)}, services.workspace, host))
            ->open();
}

void LibraryExports::exportPDF(ScanModel& model, const ScreenServices& services)
{
    ExportFile::save(model, services.panels, savePanel("pdf"), [&](const QString& path) {
        PDFExport::write(PDFExport::document(pluginsOf(model.exportRows()), "WEXLA Manager — Library"), path);
    });
}

void LibraryExports::exportShareHTML(ScanModel& model, const ScreenServices& services, QWidget* window)
{
    // The sheet calls this after the function has returned, so the model and the panels, held by
    // reference, must outlive it. The rows are read at that moment, while the count given to the
    // sheet dates from its opening.
    const auto save = [&model, &panels = services.panels](const ShareHTML::Options& options) {
        ExportFile::save(model, panels, savePanel("html"), [&](const QString& path) {
            ExportFile::write(ShareHTML::render(exportRowsOf(model), options, Date::now(), Locations::home()),
                              path);
        });
    };
    (new ShareHTMLSheet(std::ssize(model.exportRows()), save, window))->open();
}

} // namespace wexla
