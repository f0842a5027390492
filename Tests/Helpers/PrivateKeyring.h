#pragma once

#include <QProcess>

#include <functional>

namespace wexla::test {

/// Points this process at the keyring that `scripts/with-keyring` started for it, or throws.
void connectToPrivateKeyring();

/// Runs the body of the current test against a real keyring of its own. A process keeps the bus that
/// it first connected to, so the test is started again in another one.
void withPrivateKeyring(const std::function<void()>& body);

/// The same, on a virtual screen with a window manager.
void withPrivateDesktop(const std::function<void()>& body);

/// Stands in the keyring's place for this process, passing every call on to the keyring but failing
/// each request for the secrets of several items at once, and each for one of the refused items. A
/// connection that this process opened before keeps to the keyring itself.
class KeyringRelay {
public:
    /// By their D-Bus paths.
    explicit KeyringRelay(const QByteArrayList& refusedItems);
    ~KeyringRelay();
    KeyringRelay(const KeyringRelay&) = delete;
    KeyringRelay& operator=(const KeyringRelay&) = delete;

    /// Stops it, and tells the requests that it failed, one a line.
    QByteArray stop();

private:
    QProcess m_process;
};

} // namespace wexla::test
