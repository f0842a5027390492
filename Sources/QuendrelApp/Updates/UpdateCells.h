#pragma once

#include "QuendrelApp/Appearance/Cells/Cell.h"
#include "QuendrelApp/Appearance/Logos/VendorLogoStore.h"
#include "QuendrelApp/Updates/UpdateRows.h"

/// How the updates screen draws its products. Cells of one kind with as many formats are equally tall.
namespace wexla::UpdateCells {

struct Actions {
    /// Says what `updateAction` opens.
    QString updateHelp;
    Action updateAction;
    Action reportAction;
};

Cell updateRowView(VendorLogoStore& logos, const UpdateRow& row, const Actions& actions);
Cell updateCard(VendorLogoStore& logos, const UpdateRow& row, const Actions& actions);
Cell vendorHeader(VendorLogoStore& logos, const UpdateVendorGroup& group);
Cell suppressedUpdateRowView(VendorLogoStore& logos, const SuppressedRow& item, const Action& onUndo);

// The parts that the verification sheet shares.
Cell nameAndVendor(const QString& name, const std::optional<QString>& vendor, const TextStyle& nameStyle,
                   Tint vendorTint = Tint::secondary);
Cell formatBadges(const std::vector<PluginFormat>& formats);

} // namespace wexla::UpdateCells
