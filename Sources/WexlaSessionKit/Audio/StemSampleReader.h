#pragma once

#include "WexlaSessionKit/Audio/WAVChunkReader.h"

#include <QtEndian>

#include <span>
#include <variant>

namespace wexla {

namespace StemSampleThresholds {

/// A sample whose magnitude reaches this level counts as clipped.
inline constexpr double clipCeiling = 1.0;
/// How many clipped samples in a row a host should take for audible clipping.
inline constexpr int clipRunThreshold = 3;
/// -90 dBFS.
inline constexpr double silenceCeiling = 3.1622776601683795e-05;

} // namespace StemSampleThresholds

/// The sample encodings that stems may have. Integers are scaled by their full range, to [-1, 1).
namespace StemSampleReader {

enum class SampleKind { pcm16, pcm24, pcm32, float32 };
enum class Refusal { notPCM, unsupportedBitDepth };
using Classification = std::variant<SampleKind, Refusal>;

constexpr Classification classify(quint16 audioFormat, quint16 bitsPerSample)
{
    if (audioFormat == WAVFormat::ieeeFloat)
        return bitsPerSample == 32 ? Classification(SampleKind::float32) : Refusal::unsupportedBitDepth;
    if (audioFormat != WAVFormat::integerPCM)
        return Refusal::notPCM;

    switch (bitsPerSample) {
    case 16:
        return SampleKind::pcm16;
    case 24:
        return SampleKind::pcm24;
    case 32:
        return SampleKind::pcm32;
    default:
        return Refusal::unsupportedBitDepth;
    }
}

inline double decodePCM16(std::span<const char> bytes, std::size_t at)
{
    return qFromLittleEndian<qint16>(&bytes[at]) * 0x1p-15;
}

inline double decodePCM24(std::span<const char> bytes, std::size_t at)
{
    const int high = static_cast<qint8>(bytes[at + 2]);
    return (high * 0x10000 + qFromLittleEndian<quint16>(&bytes[at])) * 0x1p-23;
}

inline double decodePCM32(std::span<const char> bytes, std::size_t at)
{
    return qFromLittleEndian<qint32>(&bytes[at]) * 0x1p-31;
}

inline double decodeFloat32(std::span<const char> bytes, std::size_t at)
{
    return qFromLittleEndian<float>(&bytes[at]);
}

inline double decode(SampleKind kind, std::span<const char> bytes, std::size_t at)
{
    switch (kind) {
    case SampleKind::pcm16:
        return decodePCM16(bytes, at);
    case SampleKind::pcm24:
        return decodePCM24(bytes, at);
    case SampleKind::pcm32:
        return decodePCM32(bytes, at);
    case SampleKind::float32:
        return decodeFloat32(bytes, at);
    }
    Q_UNREACHABLE();
}

} // namespace StemSampleReader
} // namespace wexla
