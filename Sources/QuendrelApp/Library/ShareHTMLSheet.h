#pragma once

#include "PluginScanCore/Exports/ShareHTML.h"
#include "QuendrelApp/Appearance/Kit.h"

namespace wexla {

/// Asks which optional columns the shared page should have. All start off, as each gives something away.
class ShareHTMLSheet : public Sheet {
    Q_OBJECT

public:
    using Export = std::function<void(const ShareHTML::Options&)>;

    /// The sheet has closed by the time `onExport` runs.
    ShareHTMLSheet(qsizetype scopeCount, const Export& onExport, QWidget* parent);
};

} // namespace wexla
