#include "QuendrelApp/Library/CSVImportGuideSheet.h"

namespace wexla {

using namespace Layout;

namespace {

constexpr auto newSpreadsheetURL = "https://docs.google.com/spreadsheets/create";

QLayout* step(const QString& symbol, const QString& text)
{
    return row({new CellView(Cells::symbol(symbol, Tint::accentText)),
                grow(new Label(text, {TextRole::callout, Tint::primary, TextStyle::anyLines}))});
}

} // namespace

CSVImportGuideSheet::CSVImportGuideSheet(const CSVImportGuide& guide, Workspace& workspace, QWidget* parent)
    : Sheet(parent, {localized("Import to Google Sheets"), "tablecells"})
{
    setObjectName("csvImportGuideSheet");
    addContent({
        new Label(localized("%@ saved.", guide.fileName), Styles::explanation, "saved"),
        divider(),
        column({step("1.circle", localized("Open a new spreadsheet in Google Sheets.")),
                step("2.circle", localized("Choose File → Import → Upload, then select the CSV.")),
                step("3.circle", localized("Set the separator to Comma."))}),
        divider(),
    });
    addFooter({new Button({.name = "openSheets", .title = localized("Open Google Sheets")},
                          [&workspace] { workspace.open(QUrl(newSpreadsheetURL)); })});
    addCancelButton(localized("Done"));
}

} // namespace wexla
