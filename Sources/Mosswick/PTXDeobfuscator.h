#pragma once

#include "Mosswick/PTXDeobfuscatorError.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wexla::PTXDeobfuscator {

/// The bytes at the start of a Pro Tools session that are never scrambled.
inline constexpr std::size_t headerSize = 20;

/// The session's bytes in the clear; applied to those, it scrambles them again. The types are 1 and 5.
/// Throws `PTXDeobfuscatorError`.
std::vector<std::uint8_t> apply(std::vector<std::uint8_t> bytes, std::uint8_t xorType, std::uint8_t xorValue);

} // namespace wexla::PTXDeobfuscator
