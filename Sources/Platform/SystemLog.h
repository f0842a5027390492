#pragma once

namespace wexla {

/// From now on, Qt's messages and with them every `logLine` also reach the system's log.
void connectSystemLog();

} // namespace wexla
