/*
 * Scans bytes for printable ASCII texts that follow their own 32-bit little-endian length,
 * resuming each search after the last text found.
 */
#include "WexlaSessionKit/Formats/PTXTokenizer.h"

#include <QtEndian>

#include <algorithm>

namespace wexla {
namespace {

constexpr qsizetype lengthSize = sizeof(quint32);
constexpr quint32 shortestToken = 2;
constexpr quint32 longestToken = 128;

bool isPrintable(char byte)
{
    return byte >= 0x20 && byte <= 0x7E;
}

} // namespace

std::optional<QLatin1StringView> PTXTokenizer::next()
{
    // A failed candidate moves the search by one byte, since a length may stand at any offset.
    for (qsizetype start = m_position + lengthSize; start <= m_clear.size(); ++start) {
        const auto length = qFromLittleEndian<quint32>(m_clear.data() + start - lengthSize);
        if (length < shortestToken || length > longestToken || length > m_clear.size() - start)
            continue;
        if (const QByteArrayView text = m_clear.sliced(start, length);
            std::ranges::all_of(text, isPrintable)) {
            // A length of 5 at offset 10 puts the text at 14 and the next search at 19, so tokens
            // never overlap.
            m_position = start + length;
            return QLatin1StringView(text.data(), text.size());
        }
    }
    m_position = m_clear.size();
    return std::nullopt;
}

} // namespace wexla
