#pragma once

#include <QIcon>

#include <optional>

/// The application's icons, with the number of pending updates in a corner if there are any.
namespace wexla::CountedIcons {

QIcon application(const std::optional<QString>& count);
QIcon menuBar(const std::optional<QString>& count);

} // namespace wexla::CountedIcons
