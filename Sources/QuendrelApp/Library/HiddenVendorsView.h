#pragma once

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {

/// The vendors and products that the user hid, each of which can be shown again.
class HiddenVendorsView : public QWidget {
    Q_OBJECT

public:
    HiddenVendorsView(ScanModel& model, const ScreenServices& services, QWidget* parent = nullptr);
};

} // namespace wexla
