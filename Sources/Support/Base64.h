#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace wexla::Base64 {

QString encode(const QByteArray& bytes);

/// Nothing unless the text is standard Base64, padded and without white space.
std::optional<QByteArray> decode(const QString& text);

} // namespace wexla::Base64
