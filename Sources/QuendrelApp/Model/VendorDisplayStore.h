#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace wexla {

/// The spelling to show for each vendor key.
using VendorNames = QHash<QString, QString>;

/// The spelling in the table, else the vendor's canonical name.
QString displayName(const VendorNames& names, const std::optional<QString>& vendor);

/// The vendor names of the last scan, for code that has no `PluginRow` at hand. Main thread only.
namespace VendorDisplayStore {

QString name(const std::optional<QString>& vendor);
void setNames(VendorNames names);

} // namespace VendorDisplayStore
} // namespace wexla
