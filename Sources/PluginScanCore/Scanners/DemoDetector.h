#pragma once

#include <QString>

#include <optional>

namespace wexla::DemoDetector {

/// Whether a whole word of the name, or a whole component of the identifier, marks a demo or trial.
bool isDemo(const QString& name, const std::optional<QString>& bundleIdentifier);

} // namespace wexla::DemoDetector
