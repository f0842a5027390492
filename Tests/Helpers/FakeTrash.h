#pragma once

#include "Platform/AuthorisedMove.h"
#include "Platform/Trash.h"

#include <QSet>

#include <functional>

namespace wexla::test {

/// Really moves items, into ".Trash" in the scratch home. Set it up before a worker thread uses it.
class FakeTrash : public Trash {
public:
    /// Paths that it refuses, for lack of permission, to take from or to put back to.
    QSet<QString> protectedPaths;

    QStringList folders() const override;
    QString put(const QString& path) override;
    void putBack(const QString& trashPath, const QString& destination) override;
};

/// Moves items into and out of the folder of `FakeTrash`, protected or not.
class FakeAuthorisedMove : public AuthorisedMove {
public:
    /// If set, every request ends with it…
    std::optional<Failure> failure;
    /// …after this many of a batch's items have gone to the Trash.
    qsizetype movesBeforeFailure = 0;
    /// Runs on the caller's thread as a request begins: a test can keep the user "thinking" here.
    std::function<void()> whileAsking;
    /// The paths of each request so far.
    std::vector<QStringList> requests;

    Outcome moveToTrash(const QStringList& paths) override;
    std::optional<Failure> putBack(const QString& trashPath, const QString& destination) override;

private:
    void ask(const QStringList& paths);
};

} // namespace wexla::test
