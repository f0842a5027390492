#pragma once

#include <QHash>
#include <QStringList>

#include <optional>

namespace wexla {

/// Moves what the user may not move unaided to the Trash and back, once the system has asked them to
/// authorise it. A call waits for their answer, so make it on a worker thread. Never overwrites.
class AuthorisedMove {
public:
    struct Failure {
        enum class Kind { notAuthorised, notStarted, failed };

        Kind kind = Kind::failed;
        std::optional<QString> message;
    };

    struct Outcome {
        /// For each item that did move, by its former path: where it is now.
        QHash<QString, QString> trashPaths;
        std::optional<Failure> failure;
    };

    virtual ~AuthorisedMove() = default;

    /// The paths are absolute and distinct.
    virtual Outcome moveToTrash(const QStringList& paths) = 0;

    /// Creates the destination's folder if need be.
    virtual std::optional<Failure> putBack(const QString& trashPath, const QString& destination) = 0;
};

} // namespace wexla
