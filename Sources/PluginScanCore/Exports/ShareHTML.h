#pragma once

#include "PluginScanCore/Exports/ExportSanitize.h"

namespace wexla::ShareHTML {

/// The columns beyond name, version and format.
struct Options {
    bool includePath;
    bool includeArch;
    bool includeProtected;
};

/// One self-contained English page with a card per vendor: no script, image or external resource.
QString render(const std::vector<ExportRow>& rows, const Options& options, Date generatedAt,
               const QString& home);

} // namespace wexla::ShareHTML
