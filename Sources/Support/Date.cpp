#include "Support/Date.h"

#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace wexla {
namespace {

constexpr double referenceDateInUnixSeconds = 978'307'200;

// The years 1 to 9999, which is what ISO 8601 can write. A file may claim any number.
constexpr double earliestUnixSeconds = -62'135'596'800;
constexpr double latestUnixSeconds = 253'402'300'799;

qint64 unixMilliseconds(Date date)
{
    const double seconds = std::isnan(date.unixSeconds()) ? 0 : date.unixSeconds();
    return static_cast<qint64>(
        std::floor(std::clamp(seconds, earliestUnixSeconds, latestUnixSeconds) * 1000));
}

} // namespace

Date Date::now()
{
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return fromUnixSeconds(sinceEpoch.count());
}

Date Date::fromUnixSeconds(double seconds)
{
    return {seconds - referenceDateInUnixSeconds};
}

Date Date::fromDateTime(const QDateTime& dateTime)
{
    return fromUnixSeconds(static_cast<double>(dateTime.toMSecsSinceEpoch()) / 1000);
}

std::optional<Date> Date::fromIso8601(const QString& text)
{
    static const QRegularExpression form(R"(\A\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z|[+-]\d\d:?\d\d)\z)");
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
    return parsed.isValid() ? std::optional(fromDateTime(parsed)) : std::nullopt;
}

double Date::unixSeconds() const
{
    return secondsSinceReferenceDate + referenceDateInUnixSeconds;
}

QDateTime Date::dateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(unixMilliseconds(*this));
}

QString Date::iso8601() const
{
    return QDateTime::fromMSecsSinceEpoch(unixMilliseconds(*this), Qt::UTC).toString(Qt::ISODate);
}

} // namespace wexla
