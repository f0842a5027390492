#pragma once

#include <QString>

#include <optional>

namespace wexla::UpdateSourceUI {

/// Says in words where an update's version came from; empty without a source label.
QString tooltip(const std::optional<QString>& label);

} // namespace wexla::UpdateSourceUI
