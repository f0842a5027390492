#pragma once

#include <string_view>

namespace wexla {

/// The two parts of the label that REAPER gives a plug-in, as slices of it.
struct RppPluginLabel {
    /// Empty when the label has none.
    std::string_view vendor;
    std::string_view name;

    /// Takes "VST3: Name (Vendor) (16 out)" and "AU: Vendor: Name" apart.
    static RppPluginLabel parse(std::string_view label);
};

} // namespace wexla
