#include "Support/Base64.h"

namespace wexla::Base64 {
namespace {

/// A whole number of three-byte groups, so that only the last piece is padded.
constexpr qsizetype pieceSize = 3 * 1024 * 1024;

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
    auto result = QByteArray::fromBase64Encoding(QByteArray::fromRawData(text.data(), text.size()),
                                                 QByteArray::AbortOnBase64DecodingErrors);
    return result ? std::optional(std::move(*result)) : std::nullopt;
}

} // namespace wexla::Base64
