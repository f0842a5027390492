#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace wexla::Base64 {

QString encode(const QByteArray& bytes);

/// The same text, handed to `sink` a piece at a time, so that a large one is never held whole.
void encode(QByteArrayView bytes, const std::function<void(QByteArrayView)>& sink);

/// The length of the text that `encode` makes of so many bytes.
qsizetype encodedSize(qsizetype byteCount);

/// Nothing unless the text is standard Base64, padded and without white space.
std::optional<QByteArray> decode(const QString& text);
/// The same, for text in single bytes, which a large one need not leave.
std::optional<QByteArray> decodeBytes(QByteArrayView text);

} // namespace wexla::Base64
