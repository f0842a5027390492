#pragma once

#include <QString>

#include <optional>

namespace wexla {

/// What a VST3 bundle's "moduleinfo.json" says, as far as it says it.
struct ModuleInfo {
    std::optional<QString> name;
    std::optional<QString> vendor;
    std::optional<QString> version;

    /// Reads strict JSON only, although most real files have trailing commas: accepting those would
    /// rename their products, and the user's records are keyed by the names.
    static ModuleInfo read(const QString& bundlePath);
};

} // namespace wexla
