#pragma once

#include "PluginScanCore/Inventory/Plugin.h"

#include <vector>

/// Printable reports. They are in English, and in dark ink whatever the theme.
namespace wexla::PDFExport {

enum class Style { title, summary, note, entryHeading, detail, separator };

/// Plain text that starts on a new line and wraps. Without text it is a blank line.
struct Paragraph {
    Style style = Style::separator;
    QString text;

    bool operator==(const Paragraph&) const = default;
};

using StyledText = std::vector<Paragraph>;

/// The inventory report, in the plug-ins' order.
StyledText document(const std::vector<Plugin>& plugins, const QString& title);

/// Appends a numbered entry. Each detail repeats the number, as a page may end between any two lines.
/// The name is cut as `ExportSanitize::printedName` cuts it; so should a name in a detail be, before
/// it is copied into one.
void appendEntry(StyledText& text, qsizetype number, const QString& name, const QStringList& details);

/// The text on as many US Letter pages as it takes. Throws an `Error` if there is no text.
QByteArray render(const StyledText& text);

/// Renders into a file. When it throws, an earlier file at the path is as it was.
void write(const StyledText& text, const QString& path);

} // namespace wexla::PDFExport
