#pragma once

#include <QLocale>
#include <QString>

#include <concepts>
#include <variant>
#include <vector>

namespace wexla {

struct FormatArgument {
    FormatArgument(QString text) : value(std::move(text)) {}
    FormatArgument(const char* text) : value(QString::fromUtf8(text)) {}
    FormatArgument(std::integral auto number) : value(static_cast<qint64>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}

    std::variant<QString, qint64, double> value;
};

using FormatArguments = std::vector<FormatArgument>;

/// Fills printf-style placeholders: "%@", "%lld", "%02d", "%.1f", "%X", "%2$@" and "%%". It makes
/// one pass, so a placeholder inside an argument stays as it is; so does one without an argument.
QString formatString(const QString& format, const FormatArguments& arguments,
                     const QLocale& locale = QLocale::c());

} // namespace wexla
