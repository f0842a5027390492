#pragma once

#include "PluginScanCore/Inventory/Plugin.h"

#include <vector>

namespace wexla {

struct ExportRow {
    Plugin plugin;
    QString vendorDisplay;
};

/// Makes texts fit to leave the machine.
namespace ExportSanitize {

/// Writes the home folder as "~", so that an export does not give away the account's name.
QString path(const QString& path, const QString& home);

/// A name as a page shows it, cut with an ellipsis after a few lines' worth of characters: one of
/// millions that a file gave would fill hundreds of pages. A CSV or a profile keeps it whole.
QString printedName(const QString& name);

/// One line of CSV with its line feed. A field that a spreadsheet would run as a formula gets an
/// apostrophe in front.
QString csvLine(const QStringList& fields);

/// The inventory, in the rows' order.
QString csv(const std::vector<ExportRow>& rows, const QString& home);

} // namespace ExportSanitize
} // namespace wexla
