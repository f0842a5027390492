#pragma once

#include "Platform/Workspace.h"

namespace wexla::VendorUpdater {

/// The path of the vendor's own updater application, if one is installed.
std::optional<QString> updaterApp(const Workspace& workspace, const std::optional<QString>& vendor);

/// Starts that application, or else opens the vendor's downloads page.
void open(Workspace& workspace, const std::optional<QString>& vendor, const QString& product);

/// What `open` will do, as a button's title.
QString actionLabel(const Workspace& workspace, const std::optional<QString>& vendor);

} // namespace wexla::VendorUpdater
