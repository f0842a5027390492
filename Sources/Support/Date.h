#pragma once

#include <QDateTime>
#include <QString>

#include <compare>
#include <optional>

namespace wexla {

/// An instant, kept as the data file keeps it, so that a load and a save change no date.
struct Date {
    /// Since 1 January 2001, 00:00:00 UTC.
    double secondsSinceReferenceDate = 0;

    static Date now();
    static Date fromUnixSeconds(double seconds);
    static Date fromDateTime(const QDateTime& dateTime);
    /// Accepts date, time and zone in whole seconds only: "2025-03-01T12:00:00Z" or "…+01:00".
    static std::optional<Date> fromIso8601(const QString& text);

    double unixSeconds() const;
    /// In the local time zone.
    QDateTime dateTime() const;
    /// In UTC and whole seconds: "2025-03-01T12:00:00Z".
    QString iso8601() const;

    Date plusSeconds(double seconds) const { return {secondsSinceReferenceDate + seconds}; }
    double secondsSince(Date other) const
    {
        return secondsSinceReferenceDate - other.secondsSinceReferenceDate;
    }

    auto operator<=>(const Date&) const = default;
};

} // namespace wexla
