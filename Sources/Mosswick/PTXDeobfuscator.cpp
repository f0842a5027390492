#include "Mosswick/PTXDeobfuscator.h"

#include <span>

namespace wexla::PTXDeobfuscator {
namespace {

constexpr std::size_t pageSize = 4096;

/// Grows by one step with every byte of the file and by another with every page, modulo 256.
struct Key {
    std::uint8_t byteStep = 0;
    std::uint8_t pageStep = 0;

    std::uint8_t at(std::size_t offset) const { return offset * byteStep + offset / pageSize * pageStep; }
};

/// The step for which factor × step = product, modulo 256. An odd factor has exactly one.
std::uint8_t solveStep(int factor, int product)
{
    std::uint8_t step = 0;
    while (static_cast<std::uint8_t>(factor * step) != static_cast<std::uint8_t>(product))
        ++step;
    return step;
}

Key keyFor(std::uint8_t xorType, std::uint8_t xorValue)
{
    switch (xorType) {
    case 1:
        return {.byteStep = solveStep(53, xorValue)};
    case 5:
        return {.pageStep = solveStep(11, -xorValue)};
    default:
        throw PTXDeobfuscatorError::unknownXorType(xorType);
    }
}

/// The run starts at the offset and lies within one page.
template <std::size_t extent>
void applyKey(std::span<std::uint8_t, extent> run, std::size_t offset, Key key)
{
    std::uint8_t mask = key.at(offset);
    for (std::uint8_t& byte : run) {
        byte ^= mask;
        mask += key.byteStep;
    }
}

} // namespace

std::vector<std::uint8_t> apply(std::vector<std::uint8_t> bytes, std::uint8_t xorType, std::uint8_t xorValue)
{
    if (bytes.size() < headerSize)
        throw PTXDeobfuscatorError::tooShort();
    const Key key = keyFor(xorType, xorValue);
    const std::span file(bytes);

    // Whole pages give a loop of fixed length, which the compiler vectorises.
    std::size_t offset = 0;
    for (; offset + pageSize <= file.size(); offset += pageSize)
        applyKey(file.subspan(offset).first<pageSize>(), offset, key);
    applyKey(file.subspan(offset), offset, key);

    // A second application puts the header back as it was.
    applyKey(file.first<headerSize>(), 0, key);
    return bytes;
}

} // namespace wexla::PTXDeobfuscator
