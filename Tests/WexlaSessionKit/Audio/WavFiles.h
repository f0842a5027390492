#pragma once

#include "Helpers/Scratch.h"
#include "WexlaSessionKit/Audio/AuditionTrack.h"

#include <QtEndian>

#include <vector>

namespace wexla::test {

template <class Number>
QByteArray littleEndianBytes(const std::vector<Number>& numbers)
{
    QByteArray bytes(std::ssize(numbers) * qsizetype{sizeof(Number)}, '\0');
    for (std::size_t index = 0; index < numbers.size(); ++index)
        qToLittleEndian(numbers[index], bytes.data() + index * sizeof(Number));
    return bytes;
}

/// With the pad byte that an odd size needs.
inline QByteArray wavChunk(const QByteArray& identifier, const QByteArray& data)
{
    return identifier + littleEndianBytes<quint32>({static_cast<quint32>(data.size())}) + data
           + QByteArray(data.size() % 2, '\0');
}

inline WAVFormat wavFormat(quint16 tag, quint16 channels, quint16 bits, quint32 sampleRate = 48'000)
{
    const auto blockAlign = static_cast<quint16>(channels * bits / 8);
    return {tag, channels, sampleRate, sampleRate * blockAlign, blockAlign, bits};
}

inline QByteArray formatChunk(const WAVFormat& format)
{
    return wavChunk("fmt ", littleEndianBytes<quint16>({format.audioFormat, format.channels})
                                + littleEndianBytes<quint32>({format.sampleRate, format.byteRate})
                                + littleEndianBytes<quint16>({format.blockAlign, format.bitsPerSample}));
}

inline QByteArray wavFile(const QByteArray& chunks)
{
    return wavChunk("RIFF", "WAVE" + chunks);
}

inline AuditionTrack writeStem(qint64 id, const WAVFormat& format, const QByteArray& data)
{
    const QString path = scratchPath(QString("stem-%1.wav").arg(id));
    return AuditionTrack::readingHeader(
        id, "Stem", writeFile(path, wavFile(formatChunk(format) + wavChunk("data", data))));
}

/// The samples are interleaved.
inline AuditionTrack writeFloatStem(qint64 id, quint16 channels, const std::vector<float>& samples,
                                    quint32 sampleRate = 48'000)
{
    return writeStem(id, wavFormat(WAVFormat::ieeeFloat, channels, 32, sampleRate),
                     littleEndianBytes(samples));
}

} // namespace wexla::test
