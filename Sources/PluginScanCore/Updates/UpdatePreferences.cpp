/*
 * Reads and writes the update settings in the user defaults on every call, keeping no copy in
 * memory. The two default constants serve both as registered defaults and as fallbacks in the
 * getters, so the two cannot drift apart.
 */
#include "PluginScanCore/Updates/UpdatePreferences.h"

#include "Platform/UserDefaults.h"

namespace wexla::UpdatePreferences {
namespace {

constexpr bool defaultCheckOnline = true;
constexpr auto defaultInterval = UpdateCheckInterval::daily;

} // namespace

void registerDefaults()
{
    UserDefaults::standard().registerDefault(onlineCheckKey, defaultCheckOnline);
    UserDefaults::standard().registerDefault(checkIntervalKey, rawValue(defaultInterval));
}

bool checkOnlineEnabled()
{
    return UserDefaults::standard().boolean(onlineCheckKey).value_or(defaultCheckOnline);
}

void setCheckOnlineEnabled(bool enabled)
{
    UserDefaults::standard().set(onlineCheckKey, enabled);
}

UpdateCheckInterval checkInterval()
{
    const QString stored = UserDefaults::standard().text(checkIntervalKey).value_or(QString());
    // Missing text and text that names no known interval both end up as the daily default, so a
    // damaged setting does not turn checking off.
    return fromRawValue<UpdateCheckInterval>(stored).value_or(defaultInterval);
}

void setCheckInterval(UpdateCheckInterval interval)
{
    UserDefaults::standard().set(checkIntervalKey, rawValue(interval));
}

std::optional<Date> lastCheckedAt()
{
    return UserDefaults::standard().date(lastCheckedAtKey);
}

void setLastCheckedAt(Date date)
{
    UserDefaults::standard().set(lastCheckedAtKey, date);
}

} // namespace wexla::UpdatePreferences
