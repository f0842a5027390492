#pragma once

#include <QStringList>

namespace wexla {

/// The user's Trash. May be called from any thread. A refusal for lack of permission is a
/// `PosixError` that says so, and leaves the item where it was.
class Trash {
public:
    virtual ~Trash() = default;

    /// The folders in which trashed items lie.
    virtual QStringList folders() const = 0;

    /// Moves the item to the Trash and returns its path there.
    virtual QString put(const QString& path) = 0;

    /// Moves a trashed item to the destination, whose folder must exist. Never overwrites.
    virtual void putBack(const QString& trashPath, const QString& destination) = 0;

    /// Clears up after moves that a crash cut short, leaving each item whole in one place. Only for a
    /// time when no other instance can be moving anything.
    virtual void removeLeftovers() {}
};

} // namespace wexla
