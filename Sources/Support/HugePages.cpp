/*
 * Asks the kernel to back the whole 2 MiB blocks inside a buffer with huge pages, ignoring any
 * refusal.
 */
#include "Support/HugePages.h"

#include <sys/mman.h>

#include <memory>

namespace wexla {

void preferHugePages([[maybe_unused]] void* buffer, [[maybe_unused]] std::size_t size)
{
#ifdef MADV_HUGEPAGE
    constexpr std::size_t hugePageSize = 2 * 1024 * 1024;
    // `std::align` moves `buffer` up to a 2 MiB boundary and shrinks `size` to match, or returns
    // null if no whole block fits.
    if (std::align(hugePageSize, hugePageSize, buffer, size))
        ::madvise(buffer, size - size % hugePageSize, MADV_HUGEPAGE);
#endif
}

} // namespace wexla
