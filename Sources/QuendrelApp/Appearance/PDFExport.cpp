/*
 * Turns an inventory into a flat list of styled paragraphs, and such a list into a file.
 * `document` writes a heading block and then one numbered entry for each plug-in through
 * `appendEntry`, which also serves callers that build a list of their own. Fonts and pages are
 * left to `render`, so the text can be compared without a PDF.
 */
#include "QuendrelApp/Appearance/PDFExport.h"

#include "PluginScanCore/Exports/ExportSanitize.h"
#include "QuendrelApp/Model/VendorDisplayStore.h"
#include "Support/Files.h"
#include "Support/Text.h"

namespace wexla::PDFExport {
namespace {

QString archLabel(const Plugin& plugin)
{
    switch (plugin.archClass()) {
    case ArchClass::universal:
        return "Universal";
    case ArchClass::arm64:
        return "AppleSilicon";
    case ArchClass::intelOnly:
        return "Rosetta";
    case ArchClass::dead32Bit:
        return "32-bit";
    case ArchClass::unknown:
        break;
    }
    return "-";
}

QStringList detailsOf(const Plugin& plugin)
{
    return {
        "Vendor: " + ExportSanitize::printedName(VendorDisplayStore::name(plugin.manufacturer)),
        "Version: " + plugin.version.value_or("—") + " | Format: " + rawValue(plugin.format)
            + " | Size: " + plugin.formattedSize(),
        "Architecture: " + archLabel(plugin) + " | Lock: " + (plugin.isProtected ? "iLok" : "—"),
    };
}

} // namespace

StyledText document(const std::vector<Plugin>& plugins, const QString& title)
{
    StyledText text{
        {Style::title, title},
        {Style::summary, QString::number(plugins.size()) + " plugins"},
        {Style::summary, {}},
    };
    qsizetype number = 0;
    for (const Plugin& plugin : plugins) {
        appendEntry(text, ++number, plugin.name, detailsOf(plugin));
        text.push_back({Style::detail, {}});
    }
    return text;
}

// For number 2 and the name "Foo" the heading is "2. Foo" and a detail reads "[2] Version: …". An
// empty name becomes a dash, so the heading is never a bare number.
void appendEntry(StyledText& text, qsizetype number, const QString& name, const QStringList& details)
{
    const QString digits = QString::number(number);
    text.push_back({Style::entryHeading,
                    digits + ". " + ExportSanitize::printedName(Text::nonEmpty(name).value_or("—"))});
    for (const QString& detail : details)
        text.push_back({Style::detail, '[' + digits + "] " + detail});
}

void write(const StyledText& text, const QString& path)
{
    // The argument is rendered in full before the file is touched, so a failure to render cannot
    // harm an earlier report.
    Files::writeAtomically(path, render(text), Files::Access::ordinary);
}

} // namespace wexla::PDFExport
