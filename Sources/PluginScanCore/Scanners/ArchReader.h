#pragma once

#include "Support/PropertyList.h"

#include <QStringList>

#include <optional>

/// Tells from its Mach-O header which processors a plug-in runs on.
namespace wexla::ArchReader {

/// The file that the Info.plist names, or else the first one in "Contents/MacOS".
std::optional<QString> executablePath(const QString& bundlePath);
/// The same, for a caller that has read the Info.plist already.
std::optional<QString> executablePath(const QString& bundlePath, const std::optional<PropertyList>& info);

/// In the file's order, without repeats. Empty for a file that is unreadable or not Mach-O.
QStringList architectures(const QString& machOPath);
QStringList architecturesInHeader(QByteArrayView header);

} // namespace wexla::ArchReader
