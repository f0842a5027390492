#pragma once

namespace wexla {

/// How the library is shown, in the order of the toolbar's picker.
enum class ViewMode { list, cards };

} // namespace wexla
