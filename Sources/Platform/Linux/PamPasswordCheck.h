#pragma once

#include <QString>

#include <optional>

namespace wexla {

/// Checks an account's password with the system's authentication modules.
struct PamPasswordCheck {
    /// Nothing if the process's user has no name.
    std::optional<QString> account = currentAccount();
    QString service = "login";
    /// In place of the system's own, "/etc/pam.d".
    std::optional<QString> configurationFolder;

    static std::optional<QString> currentAccount();

    /// False for whatever is not a clear yes. It blocks, after a wrong password for seconds.
    bool accepts(const QString& password) const;
};

} // namespace wexla
