#pragma once

#include <QString>

#include <optional>

namespace wexla {

/// Nothing when the variable is not set; a variable set to nothing gives the empty text.
inline std::optional<QString> environmentValue(const char* name)
{
    return qEnvironmentVariableIsSet(name) ? std::optional(qEnvironmentVariable(name)) : std::nullopt;
}

} // namespace wexla
