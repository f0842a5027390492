#pragma once

#include "PluginScanCore/Exports/ProfileDiff.h"
#include "QuendrelApp/Appearance/Cells/RowList.h"

namespace wexla {

class VendorLogoStore;

/// The three sections of a comparison: missing here, missing there, and in another version.
std::vector<ListRow> profileDiffRows(const ProfileDiff& diff, const QString& otherHostName,
                                     VendorLogoStore& logos);

} // namespace wexla
