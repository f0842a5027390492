/*
 * Writes the rows of a session comparison as CSV text or as a PDF report. Both walk the rows once
 * and take the status from statusWord; the report first gathers all its styled text in memory and
 * hands it to PDFExport at the end.
 */
#include "QuendrelApp/Insights/SessionExports.h"

#include "PluginScanCore/Exports/ExportSanitize.h"
#include "QuendrelApp/Appearance/PDFExport.h"
#include "Support/Text.h"

namespace wexla {
namespace {

// An empty vendor is printed as a dash, and the detail line is left out when there is none.
QStringList detailsOf(const SessionRow& row)
{
    QStringList details{
        "Vendor: " + ExportSanitize::printedName(Text::nonEmpty(row.vendor).value_or("—")),
        "Instances: " + QString::number(row.count) + " | Status: " + statusWord(row.verdict.status),
        "Reason: " + row.verdict.reason,
    };
    if (row.verdict.detail)
        details << "Detail: " + ExportSanitize::printedName(*row.verdict.detail);
    return details;
}

} // namespace

QString sessionCSV(const SessionRows& rows)
{
    // The fields of each line below must keep the order of this header. A missing detail becomes
    // an empty field, so the columns stay aligned.
    QString csv = "plugin,vendor,instances,status,reason,detail\n";
    for (const SessionRow& row : rows) {
        csv += ExportSanitize::csvLine({row.name, row.vendor, QString::number(row.count),
                                        statusWord(row.verdict.status), row.verdict.reason,
                                        row.verdict.detail.value_or(QString())});
    }
    return csv;
}

void SessionPDFReport::write(const SessionRows& rows, qint64 totalInstances,
                             const std::optional<QString>& formatLabel, const std::optional<QString>& note,
                             const QString& path)
{
    using PDFExport::Style;

    QString summary =
        QString::number(rows.size()) + " plugins, " + QString::number(totalInstances) + " instances";
    // With a label X, two rows and five instances give "2 plugins, 5 instances — X".
    if (formatLabel)
        summary += " — " + *formatLabel;

    PDFExport::StyledText text{{Style::title, "WEXLA Manager — Session Compare"}, {Style::summary, summary}};
    if (note)
        text.push_back({Style::note, *note});
    text.push_back({Style::separator, {}});

    qsizetype number = 0;
    for (const SessionRow& row : rows) {
        // Incremented before use, so the entries count from 1.
        PDFExport::appendEntry(text, ++number, row.name, detailsOf(row));
        text.push_back({Style::separator, {}});
    }
    PDFExport::write(text, path);
}

} // namespace wexla
