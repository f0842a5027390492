#pragma once

#include <QString>

#include <optional>

/// Facts about the machine, for profiles and reports.
namespace wexla::Host {

/// The name that the user knows the machine by.
std::optional<QString> name();

/// The operating system with its version: "Debian GNU/Linux 12 (bookworm)".
QString operatingSystem();

/// "arm64" or "x86_64".
QString architecture();

} // namespace wexla::Host
