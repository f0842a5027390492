/*
 * Gives each plug-in format its text, such as "VST3" for `vst3`, by which scan results are sorted,
 * counted and grouped.
 */
#pragma once

#include "Support/RawValue.h"

namespace wexla {

enum class PluginFormat { aax, au, vst3, vst2, clap };

constexpr auto enumCases(PluginFormat)
{
    return std::to_array<EnumCase<PluginFormat>>({
        {PluginFormat::aax, "AAX"},
        {PluginFormat::au, "AU"},
        {PluginFormat::vst3, "VST3"},
        {PluginFormat::vst2, "VST2"},
        {PluginFormat::clap, "CLAP"},
    });
}

} // namespace wexla
