#pragma once

#include "PluginScanCore/FileOperations/Holder.h"
#include "PluginScanCore/FileOperations/KeptRecords.h"
#include "Support/Error.h"

#include <QJsonArray>

#include <functional>
#include <stop_token>
#include <vector>

namespace wexla {

/// The journalled move behind the Unused folder and the downloads quarantine.
///
///     <root>/manifest.json          the records of the items kept
///     <root>/<id>/<item>            each item in a holder of its own
///     <root>/<id>/recovery.json     its record, from before a move until the manifest tells of that move
///
/// The journal does not say which way the item was going or how far it got: recovery lists the record
/// if the item is in its holder, and drops it if not. Every operation holds the root's lock. A failure
/// is a `QuarantineError` or a file-system error.
template <class Record>
class ReversibleFileMove {
public:
    using Records = std::vector<Record>;

    struct Overrides {
        std::function<void(const Records&)> save;
        std::function<void(const QString& from, const QString& to)> rollbackMove;
    };

    /// What a batch reports as it goes, on the thread that runs it.
    struct Batch {
        /// Called from within the handler of what stopped the record's move, so that
        /// `std::current_exception` gives it.
        std::function<void(const Record&, const Error&)> failed = [](const Record&, const Error&) {};
        /// How many of the records have been tried so far.
        std::function<void(qsizetype tried)> progressed = [](qsizetype) {};
        /// Once it is set, the records not yet tried are left where they are.
        std::stop_token stop;
    };

    /// `originalPath` is the field that says where a record's item belongs.
    ReversibleFileMove(QString root, QString Record::*originalPath, Overrides overrides = {});

    /// In the order in which they came; none, and the manifest named, if it cannot be read.
    KeptRecords<Record> read() const;

    void moveIn(const Record& record) const;
    void moveOut(const Record& record) const;
    /// Moves each record's item as `moveIn` or `moveOut` would, under one hold of the lock, with one
    /// read of the manifest and one save; until that save, each item's journal tells of its move.
    /// Returns the records whose items moved.
    Records moveAllIn(const Records& records, const Batch& batch) const;
    Records moveAllOut(const Records& records, const Batch& batch) const;

    Holder holderOf(const Record& record) const;

private:
    enum class Direction { in, out };
    class Manifest;

    Records moveAll(const Records& records, Direction direction, const Batch& batch) const;
    void rollBack(const Record& record, const QString& from, const QString& to) const;

    Records readRecovered() const;
    Records readJournals() const;
    /// Without the records that cannot be read, whose loss costs no other.
    Records readManifest() const;
    QJsonArray readManifestEntries() const;
    void save(const Records& manifest) const;
    QString manifestPath() const;
    QString lockPath() const;

    QString m_root;
    QString Record::*m_originalPath;
    Overrides m_overrides;
};

} // namespace wexla
