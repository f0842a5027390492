#pragma once

#include "Platform/UserDefaults.h"

namespace wexla::MenuBarPreferences {

inline constexpr auto keepRunningKey = "keepRunningInMenuBar";

inline void registerDefaults()
{
    UserDefaults::standard().registerDefault(keepRunningKey, true);
}

/// Whether the application stays in the menu bar once its last window has closed.
inline bool keepRunning()
{
    return UserDefaults::standard().boolean(keepRunningKey).value_or(true);
}

inline void setKeepRunning(bool keep)
{
    UserDefaults::standard().set(keepRunningKey, keep);
}

} // namespace wexla::MenuBarPreferences
