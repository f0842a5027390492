#include "Platform/Linux/FreedesktopTrash.h"

#include "Platform/FileMove.h"
#include "Platform/Locations.h"
#include "Support/Environment.h"
#include "Support/FileTree.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/Log.h"
#include "Support/Paths.h"
#include "Support/Text.h"
#include "Support/Uuid.h"

#include <QJsonObject>
#include <QScopeGuard>
#include <QUrl>

#include <fcntl.h>

#include <climits>

namespace wexla {
namespace {

QString inTrash(const QString& name)
{
    const QString configured = environmentValue("XDG_DATA_HOME").value_or("");
    const QString dataHome = configured.startsWith(u'/') ? configured : Locations::inHome(".local/share");
    return Paths::standardized(dataHome + "/Trash/" + name);
}

constexpr std::string_view noteExtension = ".trashinfo";
/// Of an item's name, which the note's name extends.
constexpr qsizetype longestName = NAME_MAX - qsizetype(noteExtension.size());

/// "Verb.vst3", then "Verb 2.vst3": the extension is what makes a folder a bundle. A name that leaves no
/// room for the note's extension is shortened before its own; the note keeps the whole path.
QString numberedName(const QString& path, int number)
{
    const QString name = Paths::lastComponent(path);
    const QString numbering = number == 1 ? QString() : ' ' + QString::number(number);
    QString stem = Paths::stem(path);
    QString ending = numbering + name.sliced(stem.size());
    // An extension that long is no bundle's, and is shortened as part of the name.
    if (ending.toUtf8().size() >= longestName) {
        stem = name;
        ending = numbering;
    }
    return Text::prefixWithinUtf8Bytes(stem, longestName - ending.toUtf8().size()) + ending;
}

QByteArray noteFor(const QString& path)
{
    const QByteArray localTime = QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8();
    return "[Trash Info]\nPath=" + QUrl::toPercentEncoding(path, "/") + "\nDeletionDate=" + localTime + '\n';
}

/// Creating the note is how programs that share the Trash agree on who has a name.
std::optional<File> createUnlessTaken(const QString& path)
{
    try {
        return File(path, O_WRONLY | O_CREAT | O_EXCL);
    } catch (const PosixError& error) {
        if (error.code() != EEXIST)
            throw;
        return std::nullopt;
    }
}

} // namespace

FreedesktopTrash::FreedesktopTrash(std::optional<QString> journals)
    : m_items(inTrash("files")), m_notes(inTrash("info")),
      m_journals(journals.value_or(Locations::inSupportFolder("TrashMoves")))
{}

QStringList FreedesktopTrash::folders() const
{
    return {m_items};
}

QString FreedesktopTrash::put(const QString& path)
{
    // The journal comes before the note, so that a crash leaves no note that nobody knows of. It holds the
    // note's text, by which a later start tells the note from one that another program has put there since.
    const QString workId = newUuid();
    const QScopeGuard settleAfterwards([&] { settleEnded(workId); });
    QString trashPath = reserve(path, [&](const QString& candidate, const QByteArray& note) {
        record(path, candidate, workId, note);
    });
    const QScopeGuard release([&] { releaseIfVacant(trashPath); });
    FileMove::move(path, trashPath, workId);
    return trashPath;
}

void FreedesktopTrash::putBack(const QString& trashPath, const QString& destination)
{
    const QString workId = newUuid();
    const QScopeGuard settleAfterwards([&] { settleEnded(workId); });
    record(trashPath, destination, workId, noteAt(trashPath));
    FileMove::move(trashPath, destination, workId);
    releaseIfVacant(trashPath);
}

void FreedesktopTrash::removeLeftovers()
{
    Files::removeAbandonedTemporaries(m_journals);
    for (const DirectoryEntry& entry : Files::listIfReadable(m_journals)) {
        const QString journal = Paths::join(m_journals, entry.name);
        if (entry.kind != FileKind::regular || !entry.name.endsWith(u".json")
            || !isUuid(Paths::stem(entry.name)))
            continue;
        try {
            settle(journal, Ending::crashed);
        } catch (const Error& error) {
            logLine("FreedesktopTrash: keeping " + journal + ": " + errorDescription(error));
        }
    }
}

void FreedesktopTrash::record(const QString& source, const QString& destination, const QString& workId,
                              const QByteArray& note) const
{
    Files::createDirectories(m_journals);
    const QJsonObject move{
        {"source", source}, {"destination", destination}, {"note", QString::fromUtf8(note)}};
    Files::writeAtomically(journalPath(workId), Json::serialize(move, JsonLayout::compact));
}

void FreedesktopTrash::settleEnded(const QString& workId) const
{
    attempt([&] { settle(journalPath(workId), Ending::returned); });
}

void FreedesktopTrash::settle(const QString& journal, Ending ending) const
{
    const QString workId = Paths::stem(journal);
    const JsonReader move = Json::parse(Files::read(journal, Files::mebibyte, Links::noFollow));
    const QString source = move["source"].as<QString>();
    const QString destination = move["destination"].as<QString>();
    // Journals of older releases hold no note.
    const std::optional<QString> recorded = move["note"].optional<QString>();

    // While the folder of either end is away, the journal stays for a later start to finish.
    FileMove::removeLeftoversAtEnds(source, destination, workId);
    const QString trashed = Paths::parent(source) == m_items ? source : destination;
    const QString outside = trashed == source ? destination : source;
    const QString name = Paths::lastComponent(trashed);
    const QString note = notePath(name);
    // Of a name too long for a note, as older releases tried to claim, no note can exist.
    if (Paths::parent(trashed) != m_items || name.toUtf8().size() > longestName || !Files::status(note)) {
        Files::removeFile(journal);
        return;
    }
    // The name is still the move's only while its note reads as the move recorded it: once the user has
    // emptied the Trash, another program may have given the name to an item of its own.
    const QByteArray text = Files::read(note, Files::mebibyte, Links::noFollow);
    const bool isOwnName = recorded && !recorded->isEmpty() && text == recorded->toUtf8();
    // Cut short between its two renames, the move left the item whole in both places. The copy in the
    // Trash goes, and only on proof that it is the move's and no different: what is outside may have been
    // put there since, and a move that returned has said what became of it.
    if (ending == Ending::crashed && isOwnName && Files::status(trashed) && Files::status(outside)
        && FileTree::areDuplicates(trashed, outside))
        FileMove::discard(trashed, workId);
    // A move to the Trash that was cut short as it claimed its name may have left the note empty. Of an
    // older journal, a note that says the item came from the other end is taken for the move's.
    const bool isOlderOwnNote = !recorded && text.contains(noteFor(outside).split('\n')[1]);
    if (isOwnName || isOlderOwnNote || (trashed == destination && text.isEmpty()))
        releaseIfVacant(trashed);
    Files::removeFile(journal);
}

QString FreedesktopTrash::reserve(
    const QString& path,
    const std::function<void(const QString& trashPath, const QByteArray& note)>& beforeClaiming) const
{
    Files::createDirectories(m_items);
    Files::createDirectories(m_notes);
    const QByteArray text = noteFor(path);

    for (int number = 1;; ++number) {
        const QString name = numberedName(path, number);
        QString trashPath = Paths::join(m_items, name);
        if (Files::status(trashPath))
            continue;
        if (beforeClaiming)
            beforeClaiming(trashPath, text);
        const auto note = createUnlessTaken(notePath(name));
        if (!note)
            continue;

        QScopeGuard release([&] { releaseIfVacant(trashPath); });
        note->write(text);
        note->sync();
        Files::syncDirectory(m_notes);
        release.dismiss();
        return trashPath;
    }
}

void FreedesktopTrash::releaseIfVacant(const QString& trashPath) const
{
    // A note without an item does no harm, so failing to remove it is not reported.
    attempt([&] {
        if (!Files::status(trashPath))
            Files::removeFile(notePath(Paths::lastComponent(trashPath)));
    });
}

QByteArray FreedesktopTrash::noteAt(const QString& trashPath) const
{
    // A note that cannot be read is recorded as empty, which proves nothing. One too large to leave the
    // journal within what is read back is no note of the standard's.
    return attempt([&] {
               return Files::read(notePath(Paths::lastComponent(trashPath)), Files::mebibyte / 8,
                                  Links::noFollow);
           })
        .value_or(QByteArray());
}

QString FreedesktopTrash::journalPath(const QString& workId) const
{
    return Paths::join(m_journals, workId + ".json");
}

QString FreedesktopTrash::notePath(const QString& name) const
{
    return Paths::join(m_notes, name + QLatin1StringView(noteExtension));
}

} // namespace wexla
