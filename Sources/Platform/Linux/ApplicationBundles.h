#pragma once

#include <QString>

#include <optional>

namespace wexla::ApplicationBundles {

/// Looks in the two Applications folders and in the folders directly inside them.
std::optional<QString> find(const QString& bundleIdentifier);

std::optional<QString> executable(const QString& bundlePath);

/// The bytes of the bundle's icon; of an icon family, those of its largest PNG picture.
std::optional<QByteArray> icon(const QString& bundlePath);

} // namespace wexla::ApplicationBundles
