#pragma once

#include <QByteArrayView>
#include <QString>

#include <string_view>

/// Readers work on `std::string_view`, whose searches are fast and whose slices stop at the end.
namespace wexla::ByteText {

inline std::string_view viewOf(QByteArrayView bytes)
{
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

/// The field as UTF-8 up to its first NUL, with anything ill-formed replaced.
inline QString decoded(std::string_view field)
{
    return QString::fromUtf8(QByteArrayView(field.substr(0, field.find('\0'))));
}

} // namespace wexla::ByteText
