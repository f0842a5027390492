#pragma once

#include <QString>

namespace wexla {

/// In rising order: any candidate of a higher priority wins, whatever its version.
enum class UpdatePriority { fallback, standard };

/// What one source says is the latest version of one product.
struct UpdateCandidate {
    QString productKey;
    QString version;
    /// See `UpdateSourceLabel`.
    QString source;
    UpdatePriority priority = UpdatePriority::standard;

    bool operator==(const UpdateCandidate&) const = default;
};

} // namespace wexla
