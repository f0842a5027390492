/*
 * Turns sizes, numbers and dates into text for the display locale. Sizes are scaled in steps of
 * 1000 and formatted by Qt, with unit names that stay English. Dates all pass through `styled`,
 * which hands them to ICU with a date style and a time style; the public functions differ only in
 * these styles and in the locale.
 */
#include "Support/Formatting.h"

#include "Support/Collation.h"

#include <unicode/datefmt.h>

#include <array>
#include <cmath>
#include <memory>

namespace wexla::Formatting {
namespace {

struct SizeUnit {
    const char* name;
    int decimals;
};

// Each unit is 1000 times the one before, and the first matches the division by 1000 with which
// `byteCount` starts.
constexpr auto sizeUnits = std::to_array<SizeUnit>({
    {"KB", 0},
    {"MB", 1},
    {"GB", 2},
    {"TB", 2},
    {"PB", 2},
});

double rounded(double value, int decimals)
{
    // For 12.36 with one decimal the scale is 10: 123.6 rounds to 124 and gives 12.4.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

/// Qt knows only a long and a short date style.
QString styled(Date date, icu::DateFormat::EStyle dateStyle, icu::DateFormat::EStyle timeStyle,
               const icu::Locale& locale = icu::Locale(displayLocale().name().toLatin1().constData()))
{
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(dateStyle, timeStyle, locale));
    // Without a formatter the date is still shown, in ISO 8601 form.
    if (!format)
        return date.iso8601();

    icu::UnicodeString text;
    format->format(static_cast<UDate>(date.dateTime().toMSecsSinceEpoch()), text);
    // ICU's buffer need not end in a NUL, so the length is passed.
    return QString::fromUtf16(text.getBuffer(), text.length());
}

} // namespace

QString byteCount(qint64 bytes)
{
    if (bytes == 0)
        return "Zero KB";
    if (bytes > -1000 && bytes < 1000)
        return number(bytes) + (bytes == 1 ? " byte" : " bytes");

    double value = static_cast<double>(bytes) / 1000;
    const SizeUnit* unit = sizeUnits.begin();
    // The rounded value decides, or 999,600 bytes would read "1000 KB": 999.6 rounds to 1000, so
    // the unit moves on and the result is "1 MB". The loop stops at the last unit, where values
    // may exceed 1000.
    while (std::abs(rounded(value, unit->decimals)) >= 1000 && unit != &sizeUnits.back()) {
        value /= 1000;
        ++unit;
    }
    return displayLocale().toString(rounded(value, unit->decimals), 'f', QLocale::FloatingPointShortest) + ' '
           + unit->name;
}

QString number(qint64 value)
{
    return displayLocale().toString(value);
}

QString mediumDate(Date date)
{
    return styled(date, icu::DateFormat::kMedium, icu::DateFormat::kNone);
}

QString mediumDateShortTime(Date date)
{
    return styled(date, icu::DateFormat::kMedium, icu::DateFormat::kShort);
}

QString mediumDateShortTime(Date date, const QString& languageTag)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(languageTag.toStdString(), status);
    // A tag that ICU cannot parse falls back to the user's own locale.
    return U_SUCCESS(status) ? styled(date, icu::DateFormat::kMedium, icu::DateFormat::kShort, locale)
                             : mediumDateShortTime(date);
}

QString longDateShortTime(Date date)
{
    return styled(date, icu::DateFormat::kLong, icu::DateFormat::kShort);
}

} // namespace wexla::Formatting
