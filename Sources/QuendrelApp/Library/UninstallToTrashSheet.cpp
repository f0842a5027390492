/*
 * Supplies the review sheet with the wording, the Trash as destination and the plug-ins of the
 * request. The base class does the rest, and confirming calls its moveCheckedPlugins.
 */
#include "QuendrelApp/Library/UninstallToTrashSheet.h"

namespace wexla {

UninstallToTrashSheet::UninstallToTrashSheet(const UninstallRequest& request, ScanModel& model,
                                             QWidget* parent)
    : ReviewSheet(
        {localized("Uninstall to Trash?"),
         localized(
             "Every checked bundle below is moved to the macOS Trash — nothing is permanently deleted. You can undo with ⌘Z, or put items back yourself from the Trash, until it is emptied."),
         Destination::trash, request.plugins},
        model, parent)
{
    setObjectName("uninstallSheet");
}

} // namespace wexla
