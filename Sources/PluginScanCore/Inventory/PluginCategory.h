/*
 * Gives every category one fixed text in a single table; the label shown to people is that raw
 * value with its first letter raised.
 */
#pragma once

#include "Support/RawValue.h"

#include <QHash>

namespace wexla {

enum class PluginCategory {
    eq,
    dynamics,
    reverb,
    spatial,
    modulation,
    pitch,
    distortion,
    delay,
    utility,
    instrument,
    generator,
    unknown,
};

constexpr auto enumCases(PluginCategory)
{
    using enum PluginCategory;
    return std::to_array<EnumCase<PluginCategory>>({
        {eq, "eq"},
        {dynamics, "dynamics"},
        {reverb, "reverb"},
        {spatial, "spatial"},
        {modulation, "modulation"},
        {pitch, "pitch"},
        {distortion, "distortion"},
        {delay, "delay"},
        {utility, "utility"},
        {instrument, "instrument"},
        {generator, "generator"},
        {unknown, "unknown"},
    });
}

/// "Eq", "Dynamics" and so on.
inline QString label(PluginCategory category)
{
    // `front()` needs a text that is not empty, so no category may have an empty entry in the
    // table. `eq` gives "eq" here and leaves as "Eq".
    QString text = rawValue(category);
    text.front() = text.front().toUpper();
    return text;
}

/// The categories that the user chose, by product key.
using CategoryOverrides = QHash<QString, PluginCategory>;

} // namespace wexla
