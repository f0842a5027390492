#pragma once

#include <QString>

#include <array>
#include <optional>

namespace wexla {

/// One case of an enumeration that is stored as text. An enumeration lists its cases once, beside
/// its declaration, and so gains `rawValue`, `fromRawValue`, `allCases` and a JSON form:
///
///     constexpr auto enumCases(Colour)
///     {
///         return std::to_array<EnumCase<Colour>>({{Colour::red, "red"}, {Colour::blue, "blue"}});
///     }
template <class Enum>
struct EnumCase {
    Enum value;
    const char* text;
};

template <class Enum>
concept RawRepresentable = std::is_enum_v<Enum> && requires(Enum value)
{
    enumCases(value);
};

template <RawRepresentable Enum>
QString rawValue(Enum value)
{
    for (const auto& row : enumCases(value)) {
        if (row.value == value)
            return QString::fromUtf8(row.text);
    }
    return {};
}

template <RawRepresentable Enum>
std::optional<Enum> fromRawValue(const QString& text)
{
    for (const auto& row : enumCases(Enum{})) {
        if (text == row.text)
            return row.value;
    }
    return std::nullopt;
}

template <RawRepresentable Enum>
constexpr auto allCases()
{
    constexpr auto rows = enumCases(Enum{});
    std::array<Enum, rows.size()> values{};
    for (std::size_t index = 0; index < rows.size(); ++index)
        values[index] = rows[index].value;
    return values;
}

} // namespace wexla
