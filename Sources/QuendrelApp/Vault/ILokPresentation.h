#pragma once

#include "PluginScanCore/ILok/ILokLicenseRecord.h"
#include "QuendrelApp/Appearance/Cells/Cell.h"

namespace wexla {

// How a row of the iLok list reads, in the licence list and in the inspector alike. A text that is not
// recognised is shown as it stands.

QString iLokStatusLabel(const QString& status);
Tint iLokStatusTint(const QString& status);
Cell iLokStatusBadge(const ILokLicenseRecord& record);
QString iLokActivationText(const QString& activations);

/// Nothing for an empty date.
Cell expiryCell(const QString& expiry);

} // namespace wexla
