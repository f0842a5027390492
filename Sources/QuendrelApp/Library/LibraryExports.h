#pragma once

class QWidget;

namespace wexla {

class ScanModel;
struct ScreenServices;

/// The export menu's three items. Each asks where to save, writes the model's `exportRows` and reports a
/// failure in its `lastError`. Their sheets open over `window`.
namespace LibraryExports {

/// Ends with the guide to importing the file.
void exportCSV(ScanModel& model, const ScreenServices& services, QWidget* window);
void exportPDF(ScanModel& model, const ScreenServices& services);
/// Begins with the sheet in which the user picks the columns.
void exportShareHTML(ScanModel& model, const ScreenServices& services, QWidget* window);

} // namespace LibraryExports
} // namespace wexla
