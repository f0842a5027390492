#pragma once

#include "Support/RawValue.h"

namespace wexla {

/// The column by which the library is ordered.
enum class SortKey { name, vendor, version, format, size, arch };

constexpr auto enumCases(SortKey)
{
    return std::to_array<EnumCase<SortKey>>({
        {SortKey::name, "name"},
        {SortKey::vendor, "vendor"},
        {SortKey::version, "version"},
        {SortKey::format, "format"},
        {SortKey::size, "size"},
        {SortKey::arch, "arch"},
    });
}

} // namespace wexla
