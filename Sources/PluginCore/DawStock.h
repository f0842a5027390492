#pragma once

#include <QString>

#include <optional>

/// The plug-ins that come inside a DAW, where no scan finds them.
namespace wexla::DawStock {

/// The name of the DAW that ships the plug-in, judged by the extension of the session that uses it.
std::optional<QString> builtIn(const QString& ext, const QString& vendor, const QString& name);

/// Whether the product key is that of a plug-in of every Pro Tools system, in any of its versions.
bool isProToolsStockProduct(const QString& productKey);

} // namespace wexla::DawStock
