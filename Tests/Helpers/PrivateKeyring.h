#pragma once

#include <functional>

namespace wexla::test {

/// Points this process at the keyring that `scripts/with-keyring` started for it, or throws.
void connectToPrivateKeyring();

/// Runs the body of the current test against a real keyring of its own. A process keeps the bus that
/// it first connected to, so the test is started again in another one.
void withPrivateKeyring(const std::function<void()>& body);

/// The same, on a virtual screen with a window manager.
void withPrivateDesktop(const std::function<void()>& body);

} // namespace wexla::test
