#pragma once

#include "Support/PropertyList.h"

#include <QStringList>

#include <optional>

/// Reads what plug-in bundles say about themselves. Nothing here throws, writes or loads code: what
/// cannot be read is simply absent.
namespace wexla::BundleReader {

/// The bundles with that extension at any depth below the folders, sorted. A folder that is a link
/// is followed; links inside it are not, and neither is one bundle searched for another.
QStringList bundlePaths(const QStringList& folders, const QString& extension);

std::optional<PropertyList> infoPlist(const QString& bundlePath);

/// "com.acme.reverb" and "uk.co.acme.reverb" both give "acme".
std::optional<QString> manufacturer(const std::optional<QString>& bundleID);

bool isCopyProtected(const QString& bundlePath);

} // namespace wexla::BundleReader
