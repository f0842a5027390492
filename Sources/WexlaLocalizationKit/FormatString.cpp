/*
 * Fills a format string in one walk over the matches of a regular expression. `formatString`
 * copies the text between placeholders and picks an argument for each, and `render` turns that
 * argument into text by its stored type, the conversion letter and the locale.
 */
#include "WexlaLocalizationKit/FormatString.h"

#include "Support/Collections.h"

#include <QRegularExpression>

namespace wexla {
namespace {

// The values are the group numbers of the expression in `formatString`, and must change with it.
enum Capture { whole, position, width, precision, conversion };

QString render(const FormatArgument& argument, const QRegularExpressionMatch& placeholder,
               const QLocale& locale)
{
    const QChar type = placeholder.capturedView(conversion).front();
    const QStringView decimals = placeholder.capturedView(precision);
    const auto real = [&](double number) {
        return locale.toString(number, type == u'g' ? 'g' : 'f', decimals.isEmpty() ? 6 : decimals.toInt());
    };
    const auto integer = [&](qint64 number) {
        // Hexadecimal digits bypass the locale, which could otherwise add group separators.
        if (type.toLower() == u'x')
            return type.isUpper() ? QString::number(number, 16).toUpper() : QString::number(number, 16);
        return type == u'f' ? real(static_cast<double>(number)) : locale.toString(number);
    };

    const QString text =
        std::visit(Overloaded{[](const QString& plain) { return plain; }, integer, real}, argument.value);
    const QStringView minimum = placeholder.capturedView(width);
    // For 7, the width "02" gives "07" and "2" gives " 7". A missing width reads as 0 and pads
    // nothing; longer texts are not cut.
    return text.rightJustified(minimum.toInt(), minimum.startsWith(u'0') ? u'0' : u' ');
}

} // namespace

QString formatString(const QString& format, const FormatArguments& arguments, const QLocale& locale)
{
    static const QRegularExpression placeholders(
        R"(%(?:([1-9]\d?)\$)?(\d{0,2})(?:\.(\d\d?))?l{0,2}([@diufgxX%]))");

    QString result;
    qsizetype copied = 0;
    std::size_t nextIndex = 0;
    for (const QRegularExpressionMatch& placeholder : placeholders.globalMatch(format)) {
        result += QStringView(format).first(placeholder.capturedStart()).sliced(copied);
        copied = placeholder.capturedEnd();
        if (placeholder.capturedView(conversion) == u"%") {
            result += u'%';
            continue;
        }

        const QStringView explicitPosition = placeholder.capturedView(position);
        // An explicit position counts from 1 and leaves `nextIndex` alone: "%2$@ %@" with "a" and
        // "b" gives "b a".
        const std::size_t index = explicitPosition.isEmpty() ? nextIndex++ : explicitPosition.toUInt() - 1;
        result += index < arguments.size() ? render(arguments[index], placeholder, locale)
                                           : placeholder.captured(whole);
    }
    return result += QStringView(format).sliced(copied);
}

} // namespace wexla
