#pragma once

#include "QuendrelApp/Shell/SystemServices.h"

/// What happens between the start of the process and its first window.
namespace wexla::Bootstrap {

/// Migrates the settings, applies the language and runs the application. Returns the exit status.
int main(const SystemServices& services);

/// Tries for as long as the user chooses Retry; false if they chose Quit.
bool migrateSettings(Alerts& alerts);

} // namespace wexla::Bootstrap
