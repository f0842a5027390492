#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace wexla {

/// Walks descrambled Pro Tools bytes from one token to the next without copying any. A token is 2 to 128
/// printable ASCII bytes after their number, in 32 bits and little-endian.
class PTXTokenizer {
public:
    explicit PTXTokenizer(QByteArrayView clear) : m_clear(clear) {}

    /// A slice of the bytes, or nothing at their end.
    std::optional<QLatin1StringView> next();

    qsizetype offsetOf(QLatin1StringView token) const { return token.data() - m_clear.data(); }

private:
    QByteArrayView m_clear;
    qsizetype m_position = 0;
};

} // namespace wexla
