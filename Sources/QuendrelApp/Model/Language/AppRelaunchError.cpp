/*
 * Gives each kind of relaunch failure its text by using the enum's value as an index, so a new
 * kind needs its text at the same place in the table.
 */
#include "QuendrelApp/Model/Language/AppRelaunchError.h"

#include <array>

namespace wexla {
namespace {

/// In the order of `Kind`.
constexpr std::array descriptions{
    "The running executable is not inside an application bundle.",
    "macOS did not return a running application.",
    "The selected language could not be saved.",
    "The replacement application did not become ready in time.",
    "The replacement application reported an unexpected process or language.",
    "The previous language preference could not be restored.",
};

} // namespace

// `at` throws for a kind that has no text instead of reading past the end.
AppRelaunchError::AppRelaunchError(Kind kind)
    : AppRelaunchError(kind, descriptions.at(static_cast<std::size_t>(kind)))
{}

AppRelaunchError AppRelaunchError::fromPlatform(const Error& cause)
{
    return {Kind::applicationDidNotOpen, errorDescription(cause)};
}

} // namespace wexla
