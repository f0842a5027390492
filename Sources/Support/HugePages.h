#pragma once

#include <cstddef>

namespace wexla {

/// A hint for a buffer that is about to be filled; a small one is left alone. Faulting in many megabytes
/// page by page can take longer than all the work then done on them, above all in a virtual machine.
void preferHugePages(void* buffer, std::size_t size);

} // namespace wexla
