/*
 * Moves items between their original places and holders under a root, so that an interrupted move
 * can be settled by a later call. A move writes a journal, then moves the item; after the whole
 * batch the manifest is saved once, and only then are the journals ended. Both reading and moving
 * start with `readRecovered`, which corrects the manifest from the journals left behind by looking
 * at where each item is. `read` and `moveAll` take the file lock, and the private methods they
 * call rely on it being held.
 */
#include "PluginScanCore/FileOperations/ReversibleFileMove.h"

#include "Platform/FileMove.h"
#include "PluginScanCore/FileOperations/DownloadsItem.h"
#include "PluginScanCore/FileOperations/QuarantineError.h"
#include "PluginScanCore/FileOperations/QuarantineRecord.h"
#include "Support/Collections.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/Log.h"
#include "Support/Paths.h"

#include <ranges>

namespace wexla {
namespace {

constexpr qint64 largestFile = 16 * Files::mebibyte;

template <class Value>
Value readJson(const QString& path)
{
    return Json::decode<Value>(Files::read(path, largestFile, Links::noFollow));
}

/// Fills in what a record may lack because it can be worked out from the rest.
void complete(QuarantineRecord& record, const Holder& holder)
{
    // A stored path is kept even if the root has since been moved; `Quarantine::restoreAll`
    // compares only its last two components with the holder.
    if (record.quarantinePath.isEmpty())
        record.quarantinePath = holder.payloadPath();
}

void complete(DownloadsItem& item, const Holder& holder)
{
    if (item.fileName.isEmpty())
        item.fileName = Paths::lastComponent(holder.payloadPath());
}

} // namespace

template <class Record>
ReversibleFileMove<Record>::ReversibleFileMove(QString root, QString Record::*originalPath,
                                               Overrides overrides)
    : m_root(std::move(root)), m_originalPath(originalPath), m_overrides(std::move(overrides))
{}

template <class Record>
KeptRecords<Record> ReversibleFileMove<Record>::read() const
{
    // Without the folder nothing is kept, and reading creates neither the folder nor a lock file.
    if (!Files::isDirectory(m_root))
        return {};
    try {
        // Reading may write too: recovery can save the manifest and end journals.
        const FileLock lock(lockPath());
        return {readRecovered()};
    } catch (const Error& error) {
        logLine("ReversibleFileMove: " + errorDescription(error));
        // An error from taking the lock also ends up here, not just one from the manifest's
        // content.
        return {.unreadableManifest = manifestPath()};
    }
}

/// The manifest as a batch leaves it, kept so that no record's move searches it.
template <class Record>
class ReversibleFileMove<Record>::Manifest {
public:
    explicit Manifest(Records stored)
        : m_stored(std::move(stored)), m_storedIDs(mapped<QSet<QString>>(m_stored, &Record::id))
    {}

    const Records& stored() const { return m_stored; }

    // Answers as `records()` would. After `list`, a stored record's id is in both `m_dropped` and
    // `m_arrivedIDs`, and still counts as listed.
    bool lists(const Record& record) const
    {
        return (m_storedIDs.contains(record.id) && !m_dropped.contains(record.id))
               || m_arrivedIDs.contains(record.id);
    }

    /// Last, as the newest.
    void list(const Record& record)
    {
        // Keeps an id from being listed twice: with A and B stored, listing A again gives B, A.
        // The stored A stays hidden, and the new one stands among the arrived.
        drop(record);
        m_arrived.push_back(record);
        m_arrivedIDs.insert(record.id);
    }

    void drop(const Record& record)
    {
        m_dropped.insert(record.id);
        // The vector is searched only if the id is among the arrived, so dropping a stored record
        // costs no scan.
        if (m_arrivedIDs.remove(record.id))
            std::erase_if(m_arrived, [&](const Record& arrived) { return arrived.id == record.id; });
    }

    Records records() const
    {
        Records records =
            filtered(m_stored, [&](const Record& record) { return !m_dropped.contains(record.id); });
        records.insert(records.end(), m_arrived.begin(), m_arrived.end());
        return records;
    }

private:
    // Stays as it was read, so that comparing it with `records()` tells whether a save is needed.
    Records m_stored;
    QSet<QString> m_storedIDs;
    QSet<QString> m_dropped;
    Records m_arrived;
    QSet<QString> m_arrivedIDs;
};

// A batch reports failures through a callback; the exception is caught there and thrown again here
// with its own type.
template <class Record>
void ReversibleFileMove<Record>::moveIn(const Record& record) const
{
    std::exception_ptr failure;
    moveAllIn({record}, {.failed = [&](const Record&, const Error&) { failure = std::current_exception(); }});
    if (failure)
        std::rethrow_exception(failure);
}

template <class Record>
void ReversibleFileMove<Record>::moveOut(const Record& record) const
{
    std::exception_ptr failure;
    moveAllOut({record},
               {.failed = [&](const Record&, const Error&) { failure = std::current_exception(); }});
    if (failure)
        std::rethrow_exception(failure);
}

template <class Record>
auto ReversibleFileMove<Record>::moveAllIn(const Records& records, const Batch& batch) const -> Records
{
    return moveAll(records, Direction::in, batch);
}

template <class Record>
auto ReversibleFileMove<Record>::moveAllOut(const Records& records, const Batch& batch) const -> Records
{
    return moveAll(records, Direction::out, batch);
}

template <class Record>
Holder ReversibleFileMove<Record>::holderOf(const Record& record) const
{
    // The holder depends on the id and the original path alone; a path to the holder stored in the
    // record is not consulted.
    return {m_root, record.id, record.*m_originalPath};
}

template <class Record>
auto ReversibleFileMove<Record>::moveAll(const Records& records, Direction direction,
                                         const Batch& batch) const -> Records
{
    std::optional<FileLock> lock;
    std::optional<Manifest> manifest;
    // Without the folder, the lock and a readable manifest nothing may move, so the same error is
    // reported for each record.
    try {
        Files::createDirectories(m_root);
        lock.emplace(lockPath());
        manifest.emplace(readRecovered());
    } catch (const Error& error) {
        for (const Record& record : records)
            batch.failed(record, error);
        return {};
    }

    Records moved;
    std::vector<Holder> journalled;
    qsizetype tried = 0;
    for (const Record& record : records) {
        // A stop ends the loop only; what has moved by then is still saved and returned.
        if (batch.stop.stop_requested())
            break;
        // Tells the handler below whether this record got as far as its journal. If not, its item
        // has not been moved and the manifest needs no change.
        const qsizetype journalsBefore = std::ssize(journalled);
        try {
            const Holder holder = holderOf(record);
            const bool isIn = direction == Direction::in;
            const QString& from = isIn ? holder.originalPath() : holder.payloadPath();
            const QString& to = isIn ? holder.payloadPath() : holder.originalPath();
            // Both ends are checked before the journal is written, so a refused record leaves none
            // behind. A record given twice fails here the second time, its source having gone.
            if (!Files::status(from))
                throw QuarantineError::sourceMissing(from);
            if (Files::status(to))
                throw QuarantineError::destinationExists(to);
            // The original folder may have been removed while the item was kept.
            if (!isIn)
                Files::createDirectories(Paths::parent(to), Files::Access::ordinary);

            // Must come before the move. If the process stops in between, recovery finds the item
            // where it was: outside the holder for a move in, so not listed; inside it for a move
            // out, so still listed.
            holder.beginJournal(Json::encode(record, JsonLayout::pretty));
            journalled.push_back(holder);
            try {
                FileMove::move(from, to, record.id);
            } catch (const Error& error) {
                throw QuarantineError::move(errorDescription(error));
            }
            isIn ? manifest->list(record) : manifest->drop(record);
            moved.push_back(record);
        } catch (const Error& error) {
            // A failed step is settled the way an interrupted one is: what is in its holder is listed.
            if (std::ssize(journalled) > journalsBefore) {
                const Holder& holder = journalled.back();
                // Comes before `hasPayload`, so that a duplicate dropped here is not then listed
                // as kept.
                attempt([&] { holder.dropPayloadIfDuplicate(); });
                // There are three outcomes. If the holder cannot be examined, it is taken off
                // `journalled`, so its journal stays for a later recovery; `holder` refers to that
                // element and must not be used afterwards. If it is empty, the record is dropped.
                // If it has the item, the record is listed unless it already is, as after a failed
                // move out.
                if (const auto isKept = attempt([&] { return holder.hasPayload(); }); !isKept)
                    journalled.pop_back();
                else if (!*isKept)
                    manifest->drop(record);
                else if (!manifest->lists(record))
                    manifest->list(record);
            }
            batch.failed(record, error);
        }
        batch.progressed(++tried);
    }

    // If every move failed and left the list as it was, nothing is written, but the journals are
    // still ended.
    if (const Records saved = manifest->records(); saved != manifest->stored()) {
        try {
            save(saved);
        } catch (const Error& error) {
            // Without a saved manifest no move may stand, so those that succeeded are undone, last
            // one first. Each is reported as failed: with the save's error if its item went back,
            // or the rollback's if it did not.
            for (const Record& record : moved | std::views::reverse) {
                const Holder holder = holderOf(record);
                const bool isIn = direction == Direction::in;
                try {
                    rollBack(record, isIn ? holder.originalPath() : holder.payloadPath(),
                             isIn ? holder.payloadPath() : holder.originalPath());
                    batch.failed(record, error);
                } catch (const Error& rollbackError) {
                    batch.failed(record, rollbackError);
                }
            }
            // The journals have not been ended yet, so this lists whatever a failed rollback left
            // in its holder and tries the save once more.
            attempt([&] { readRecovered(); });
            return {};
        }
    }
    // The moves stand even if this fails: the next read tries again.
    for (const Holder& holder : journalled)
        attempt([&] { holder.endJournal(); });
    return moved;
}

// `from` and `to` are those of the move being undone, so the item goes from `to` back to `from`.
template <class Record>
void ReversibleFileMove<Record>::rollBack(const Record& record, const QString& from, const QString& to) const
{
    // Something has taken the old place since, if only a dangling link; the item stays put rather
    // than replace it.
    if (Files::exists(from, Links::noFollow))
        throw QuarantineError::payloadRetained(to);
    try {
        if (m_overrides.rollbackMove)
            m_overrides.rollbackMove(to, from);
        else
            FileMove::move(to, from, record.id);
    } catch (const Error& error) {
        throw QuarantineError::payloadRetainedAfterRollbackFailed(to, errorDescription(error));
    }
}

template <class Record>
auto ReversibleFileMove<Record>::readRecovered() const -> Records
{
    Manifest manifest(readManifest());
    const Records interrupted = readJournals();
    // With A in the manifest and journals for A and B, where only B's holder has its item, the
    // result is B alone. Unlike in `moveAll`, an error from `hasPayload` is let out and fails the
    // whole read.
    for (const Record& record : interrupted) {
        const Holder holder = holderOf(record);
        attempt([&] { holder.dropPayloadIfDuplicate(); });
        if (!holder.hasPayload())
            manifest.drop(record);
        else if (!manifest.lists(record))
            manifest.list(record);
    }

    // Until the manifest is saved, the journals are all that tells of these items.
    const Records recovered = manifest.records();
    // If the save fails, the corrected list is still returned, and the journals remain for the
    // next attempt.
    if (recovered == manifest.stored() || attempt([&] { save(recovered); })) {
        for (const Record& record : interrupted)
            attempt([&] { holderOf(record).endJournal(); });
    }
    return recovered;
}

template <class Record>
auto ReversibleFileMove<Record>::readJournals() const -> Records
{
    Records journals;
    for (const DirectoryEntry& entry : Files::list(m_root)) {
        const QString path = Holder::journalPathIn(Paths::join(m_root, entry.name));
        // Passes over plain files, such as the manifest and its lock, and holders with no move
        // pending.
        if (entry.kind != FileKind::directory || !Files::exists(path, Links::noFollow))
            continue;
        try {
            Record record = readJson<Record>(path);
            const Holder holder = holderOf(record);
            // A journal in a copied or renamed holder would otherwise settle its record by the
            // content of another holder.
            if (holder.id() != entry.name)
                throw QuarantineError::unsafeRecord(record.id);
            complete(record, holder);
            journals.push_back(std::move(record));
        } catch (const Error& error) {
            logLine("ReversibleFileMove: ignoring " + path + ": " + errorDescription(error));
        }
    }
    return journals;
}

template <class Record>
auto ReversibleFileMove<Record>::readManifest() const -> Records
{
    Records records;
    for (const QJsonValue& entry : readManifestEntries()) {
        try {
            Record record = JsonReader(entry).as<Record>();
            complete(record, holderOf(record));
            records.push_back(std::move(record));
        } catch (const Error& error) {
            logLine("ReversibleFileMove: ignoring a record of " + manifestPath() + ": "
                    + errorDescription(error));
        }
    }
    return records;
}

template <class Record>
QJsonArray ReversibleFileMove<Record>::readManifestEntries() const
{
    // Only a manifest that does not exist counts as empty. One that cannot be read is an error,
    // which also stops `save` from writing over it.
    if (!Files::status(manifestPath()))
        return {};
    try {
        const JsonReader manifest = Json::parse(Files::read(manifestPath(), largestFile, Links::noFollow));
        // Called for the `JsonError` it raises on anything but an array; its result is not used.
        if (!manifest.raw().isArray())
            manifest.as<Records>();
        return manifest.raw().toArray();
    } catch (const JsonError& error) {
        throw QuarantineError::unsafeRecord(manifestPath() + ": " + errorDescription(error));
    }
}

template <class Record>
void ReversibleFileMove<Record>::save(const Records& manifest) const
{
    if (m_overrides.save) {
        m_overrides.save(manifest);
        return;
    }
    // A record that cannot be read is kept as it stands, for a later version or a person to mend.
    QJsonArray entries;
    // Applies the same test as `readManifest`, so what that left out is kept here. A file with A,
    // an unreadable entry and B, saved with A and C, becomes the unreadable entry, A, C.
    for (const QJsonValue& entry : readManifestEntries()) {
        if (!attempt([&] { holderOf(JsonReader(entry).as<Record>()); }))
            entries.append(entry);
    }
    for (const Record& record : manifest)
        entries.append(JsonWriter::valueOf(record, JsonDates::secondsSinceReferenceDate));
    // An interruption leaves either the old manifest or the new one, not a part of one.
    Files::writeAtomically(manifestPath(), Json::serialize(entries, JsonLayout::pretty));
}

template <class Record>
QString ReversibleFileMove<Record>::manifestPath() const
{
    return Paths::join(m_root, "manifest.json");
}

// A file of its own, because an atomic write can put a new file in the manifest's place, and a
// lock on the old one would then guard nothing.
template <class Record>
QString ReversibleFileMove<Record>::lockPath() const
{
    return manifestPath() + ".lock";
}

// The templates are defined in this source file, so another record type needs a line here and a
// `complete` overload above.
template class ReversibleFileMove<DownloadsItem>;
template class ReversibleFileMove<QuarantineRecord>;

} // namespace wexla
