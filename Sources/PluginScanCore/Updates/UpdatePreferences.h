#pragma once

#include "Support/Date.h"
#include "Support/RawValue.h"

namespace wexla {

enum class UpdateCheckInterval { off, daily, weekly, monthly };

constexpr auto enumCases(UpdateCheckInterval)
{
    return std::to_array<EnumCase<UpdateCheckInterval>>({
        {UpdateCheckInterval::off, "off"},
        {UpdateCheckInterval::daily, "daily"},
        {UpdateCheckInterval::weekly, "weekly"},
        {UpdateCheckInterval::monthly, "monthly"},
    });
}

/// The update settings in `UserDefaults::standard()`.
namespace UpdatePreferences {

inline constexpr auto onlineCheckKey = "checkUpdatesOnline";
inline constexpr auto checkIntervalKey = "checkUpdatesInterval";
inline constexpr auto lastCheckedAtKey = "checkUpdatesLastCheckedAt";

void registerDefaults();

/// While this is off, the application makes no request of any kind.
bool checkOnlineEnabled();
void setCheckOnlineEnabled(bool enabled);

UpdateCheckInterval checkInterval();
void setCheckInterval(UpdateCheckInterval interval);

std::optional<Date> lastCheckedAt();
void setLastCheckedAt(Date date);

} // namespace UpdatePreferences
} // namespace wexla
