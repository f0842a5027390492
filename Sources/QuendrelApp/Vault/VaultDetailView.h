#pragma once

#include "QuendrelApp/Appearance/Controls/Sheet.h"

namespace wexla {

class ScanModel;
struct ScreenServices;
struct VaultItem;

/// One item in full. It reveals a secret without asking again, so only an unlocked vault may open it.
class VaultDetailView : public Sheet {
    Q_OBJECT

public:
    /// The sheet has closed by the time `onEdit` runs.
    VaultDetailView(QWidget* parent, const VaultItem& item, ScanModel& model, const ScreenServices& services,
                    const Action& onEdit);
};

} // namespace wexla
