#pragma once

#include "Platform/AuthorisedMove.h"
#include "Platform/Linux/FreedesktopTrash.h"

#include <mutex>

namespace wexla {

/// Runs `mv` through polkit's `pkexec`. Paths are arguments after "--"; no shell ever sees them.
class PkexecMove : public AuthorisedMove {
public:
    Outcome moveToTrash(const QStringList& paths) override;
    std::optional<Failure> putBack(const QString& trashPath, const QString& destination) override;

private:
    FreedesktopTrash m_trash;
    /// The user is asked one question at a time.
    std::mutex m_mutex;
};

} // namespace wexla
