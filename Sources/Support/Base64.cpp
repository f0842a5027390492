#include "Support/Base64.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace wexla::Base64 {
namespace {

/// A whole number of three-byte groups, so that only the last piece is padded.
constexpr qsizetype pieceSize = 3 * 1024 * 1024;

constexpr std::uint8_t noDigit = 0xFF;

/// Of each byte that is a digit of standard Base64; not the padding.
constexpr auto digitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(noDigit);
    const std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t value = 0; value < digits.size(); ++value)
        values[static_cast<unsigned char>(digits[value])] = static_cast<std::uint8_t>(value);
    return values;
}();

} // namespace

QString encode(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

void encode(QByteArrayView bytes, const std::function<void(QByteArrayView)>& sink)
{
    for (qsizetype offset = 0; offset < bytes.size(); offset += pieceSize) {
        const QByteArrayView piece = bytes.sliced(offset, std::min(pieceSize, bytes.size() - offset));
        sink(QByteArray::fromRawData(piece.data(), piece.size()).toBase64());
    }
}

qsizetype encodedSize(qsizetype byteCount)
{
    return (byteCount + 2) / 3 * 4;
}

std::optional<QByteArray> decode(const QString& text)
{
    return decodeBytes(text.toUtf8());
}

std::optional<QByteArray> decodeBytes(QByteArrayView text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    const qsizetype padding = text.endsWith("==") ? 2 : text.endsWith('=') ? 1 : 0;
    QByteArray bytes(text.size() / 4 * 3 - padding, Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype at = 0; at < text.size(); at += 4) {
        const bool isLast = at + 4 == text.size();
        std::uint32_t group = 0;
        for (qsizetype index = 0; index < 4; ++index) {
            const bool isPadding = isLast && index >= 4 - padding;
            const std::uint8_t value =
                isPadding ? 0 : digitValues[static_cast<unsigned char>(text[at + index])];
            if (value == noDigit)
                return std::nullopt;
            group = group << 6 | value;
        }
        const char decoded[3] = {static_cast<char>(group >> 16), static_cast<char>(group >> 8),
                                 static_cast<char>(group)};
        const qsizetype count = isLast ? 3 - padding : 3;
        std::memcpy(out, decoded, count);
        out += count;
    }
    return bytes;
}

} // namespace wexla::Base64
