#pragma once

/// `QuendrelApp --verify-session-parser PATH` prints what the session readers find in one file, as JSON.
namespace wexla::ManagerSessionParserProbe {

/// Returns at once unless the arguments ask for the mode; otherwise ends the process, with status 0 or 2.
/// Needs no application object, display or preferences.
void runIfRequested(int argc, char** argv);

} // namespace wexla::ManagerSessionParserProbe
