#include "Mosswick/PTXDeobfuscator.h"

namespace wexla::PTXDeobfuscator {
namespace {

/// The step for which factor × step = product, modulo 256. An odd factor has exactly one.
std::uint8_t solveStep(int factor, int product)
{
    std::uint8_t step = 0;
    while (static_cast<std::uint8_t>(factor * step) != static_cast<std::uint8_t>(product))
        ++step;
    return step;
}

/// The key starts at zero and grows by the step after every `stride` bytes of the file.
template <std::size_t stride>
std::vector<std::uint8_t> withKeyApplied(std::span<const std::uint8_t> bytes, std::uint8_t step)
{
    std::vector<std::uint8_t> result(bytes.begin(), bytes.end());
    const std::span clear(result);
    for (std::size_t offset = headerSize; offset < clear.size(); ++offset)
        clear[offset] ^= static_cast<std::uint8_t>(offset / stride * step);
    return result;
}

} // namespace

std::vector<std::uint8_t> apply(std::span<const std::uint8_t> bytes, std::uint8_t xorType,
                                std::uint8_t xorValue)
{
    if (bytes.size() < headerSize)
        throw PTXDeobfuscatorError::tooShort();

    switch (xorType) {
    case 1:
        return withKeyApplied<1>(bytes, solveStep(53, xorValue));
    case 5:
        return withKeyApplied<4096>(bytes, solveStep(11, -xorValue));
    default:
        throw PTXDeobfuscatorError::unknownXorType(xorType);
    }
}

} // namespace wexla::PTXDeobfuscator
