#pragma once

#include "QuendrelApp/Appearance/Cells/Cell.h"
#include "QuendrelApp/Appearance/Logos/VendorLogoStore.h"

namespace wexla {

/// One of ten colours, always the same for a name.
QColor monogramColor(const QString& name);

namespace Cells {

/// The vendor's logo, or its coloured initial until there is one. The widget that it is painted on is
/// repainted when a logo arrives.
Cell vendorLogo(VendorLogoStore& store, const std::optional<QString>& vendor, int size, double opacity = 1);

} // namespace Cells

} // namespace wexla
