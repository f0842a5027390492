#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace wexla {

struct AudioComponent {
    /// A four-character code: "aufx" for an effect, "aumu" for an instrument.
    QString type;
    QString name;
    QString manufacturerName;
    QString version;
    /// Nothing for a component that has no file of its own.
    std::optional<QString> bundlePath;
    std::optional<QString> bundleIdentifier;
};

namespace AudioUnitRegistry {

/// Every installed component, of whatever type. One bundle may hold many. No code is loaded.
std::vector<AudioComponent> components();

} // namespace AudioUnitRegistry
} // namespace wexla
