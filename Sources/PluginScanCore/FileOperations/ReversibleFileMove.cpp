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

#include <QScopeGuard>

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
    if (record.quarantinePath.isEmpty())
        record.quarantinePath = holder.payloadPath();
}

void complete(DownloadsItem& item, const Holder& holder)
{
    if (item.fileName.isEmpty())
        item.fileName = Paths::lastComponent(holder.payloadPath());
}

template <class Record>
std::vector<Record> without(const std::vector<Record>& records, const Record& unwanted)
{
    return filtered(records, [&](const Record& record) { return record.id != unwanted.id; });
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
    if (!Files::isDirectory(m_root))
        return {};
    try {
        const FileLock lock(lockPath());
        return {readRecovered()};
    } catch (const Error& error) {
        logLine("ReversibleFileMove: " + errorDescription(error));
        return {.unreadableManifest = manifestPath()};
    }
}

template <class Record>
void ReversibleFileMove<Record>::moveIn(const Record& record) const
{
    const Holder holder = holderOf(record);
    Files::createDirectories(m_root);
    const FileLock lock(lockPath());

    Records manifest = without(readRecovered(), record);
    if (!Files::status(holder.originalPath()))
        throw QuarantineError::sourceMissing(holder.originalPath());
    if (holder.hasPayload())
        throw QuarantineError::destinationExists(holder.payloadPath());

    manifest.push_back(record);
    moveAndRecord(record, holder.originalPath(), holder.payloadPath(), manifest);
}

template <class Record>
void ReversibleFileMove<Record>::moveOut(const Record& record) const
{
    const Holder holder = holderOf(record);
    Files::createDirectories(m_root);
    const FileLock lock(lockPath());

    const Records manifest = without(readRecovered(), record);
    if (!holder.hasPayload())
        throw QuarantineError::sourceMissing(holder.payloadPath());
    if (Files::status(holder.originalPath()))
        throw QuarantineError::destinationExists(holder.originalPath());

    Files::createDirectories(Paths::parent(holder.originalPath()), Files::Access::ordinary);
    moveAndRecord(record, holder.payloadPath(), holder.originalPath(), manifest);
}

template <class Record>
Holder ReversibleFileMove<Record>::holderOf(const Record& record) const
{
    return {m_root, record.id, record.*m_originalPath};
}

template <class Record>
void ReversibleFileMove<Record>::moveAndRecord(const Record& record, const QString& from, const QString& to,
                                               const Records& manifest) const
{
    const Holder holder = holderOf(record);
    // A failed step is cleared up the way an interrupted one is.
    QScopeGuard recover([&] { attempt([&] { readRecovered(); }); });

    holder.beginJournal(Json::encode(record, JsonLayout::pretty));
    try {
        FileMove::move(from, to, record.id);
    } catch (const Error& error) {
        throw QuarantineError::move(errorDescription(error));
    }
    try {
        save(manifest);
    } catch (const Error&) {
        rollBack(record, from, to);
        throw;
    }

    recover.dismiss();
    // The move stands even if this fails: the next read tries again.
    attempt([&] { holder.endJournal(); });
}

template <class Record>
void ReversibleFileMove<Record>::rollBack(const Record& record, const QString& from, const QString& to) const
{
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
    const Records stored = readManifest();
    const Records interrupted = readJournals();

    Records manifest = stored;
    for (const Record& record : interrupted) {
        const Holder holder = holderOf(record);
        attempt([&] { holder.dropPayloadIfDuplicate(); });
        if (!holder.hasPayload())
            manifest = without(manifest, record);
        else if (!findFirst(manifest, [&](const Record& listed) { return listed.id == record.id; }))
            manifest.push_back(record);
    }

    // Until the manifest is saved, the journals are all that tells of these items.
    if (manifest == stored || attempt([&] { save(manifest); })) {
        for (const Record& record : interrupted)
            attempt([&] { holderOf(record).endJournal(); });
    }
    return manifest;
}

template <class Record>
auto ReversibleFileMove<Record>::readJournals() const -> Records
{
    Records journals;
    for (const DirectoryEntry& entry : Files::list(m_root)) {
        const QString path = Holder::journalPathIn(Paths::join(m_root, entry.name));
        if (entry.kind != FileKind::directory || !Files::exists(path, Links::noFollow))
            continue;
        try {
            Record record = readJson<Record>(path);
            const Holder holder = holderOf(record);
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
    if (!Files::status(manifestPath()))
        return {};
    try {
        const JsonReader manifest = Json::parse(Files::read(manifestPath(), largestFile, Links::noFollow));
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
    for (const QJsonValue& entry : readManifestEntries()) {
        if (!attempt([&] { holderOf(JsonReader(entry).as<Record>()); }))
            entries.append(entry);
    }
    for (const Record& record : manifest)
        entries.append(JsonWriter::valueOf(record, JsonDates::secondsSinceReferenceDate));
    Files::writeAtomically(manifestPath(), Json::serialize(entries, JsonLayout::pretty));
}

template <class Record>
QString ReversibleFileMove<Record>::manifestPath() const
{
    return Paths::join(m_root, "manifest.json");
}

template <class Record>
QString ReversibleFileMove<Record>::lockPath() const
{
    return manifestPath() + ".lock";
}

template class ReversibleFileMove<DownloadsItem>;
template class ReversibleFileMove<QuarantineRecord>;

} // namespace wexla
