#pragma once

#include "QuendrelApp/Library/ReviewSheet.h"
#include "QuendrelApp/Model/Requests.h"

namespace wexla {

/// Reviews the plug-ins that the user picked, and moves the checked ones to the Trash.
class UninstallToTrashSheet : public ReviewSheet {
    Q_OBJECT

public:
    UninstallToTrashSheet(const UninstallRequest& request, ScanModel& model, QWidget* parent);

private:
    void confirmTapped() override { moveCheckedPlugins(); }
};

} // namespace wexla
