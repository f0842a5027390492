/*
 * Turns a sample rate, a length and a colour text into short strings, giving nothing where the
 * length or the colour is unusable.
 */
#include "PluginCore/Report/MatchReportValues.h"

#include "WexlaLocalizationKit/FormatString.h"

#include <QRegularExpression>

#include <cmath>

namespace wexla::MatchReportHtml {

QString formatHz(qint64 hertz)
{
    if (hertz % 1000 == 0)
        return QString::number(hertz / 1000) + " kHz";
    return formatString("%.1f kHz", {static_cast<double>(hertz) / 1000});
}

std::optional<QString> formatLength(double seconds)
{
    // Rounding comes first, so that 119.96 s carries into the minutes.
    const double rounded = std::round(seconds * 10);
    // NaN needs its own test, as both comparisons are false for it; the upper bound keeps the cast
    // below within qint64.
    if (std::isnan(rounded) || rounded < 0 || rounded >= 0x1p63)
        return std::nullopt;

    const auto tenths = static_cast<qint64>(rounded);
    // 125.5 s is 1255 tenths: 2 minutes, 5 seconds and 5 tenths, so "02:05.5".
    const QString whole = formatString("%02d:%02d", {tenths / 600, tenths % 600 / 10});
    return tenths % 10 == 0 ? whole : whole + '.' + QString::number(tenths % 10);
}

std::optional<QString> sanitizedSwatchColor(const QString& text)
{
    // \z, unlike $, also refuses a trailing line feed.
    static const QRegularExpression color(R"(\A#?([0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})\z)");
    const QRegularExpressionMatch match = color.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return '#' + match.captured(1).toLower();
}

} // namespace wexla::MatchReportHtml
