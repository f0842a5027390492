#include "Platform/Linux/FreedesktopTrash.h"

#include "Platform/FileMove.h"
#include "Platform/Locations.h"
#include "Support/Environment.h"
#include "Support/Files.h"
#include "Support/Paths.h"

#include <QScopeGuard>
#include <QUrl>

#include <fcntl.h>

namespace wexla {
namespace {

QString inTrash(const QString& name)
{
    const QString configured = environmentValue("XDG_DATA_HOME").value_or("");
    const QString dataHome = configured.startsWith(u'/') ? configured : Locations::inHome(".local/share");
    return Paths::standardized(dataHome + "/Trash/" + name);
}

/// "Verb.vst3", then "Verb 2.vst3": the extension is what makes a folder a bundle.
QString numberedName(const QString& path, int number)
{
    const QString name = Paths::lastComponent(path);
    const QString stem = Paths::stem(path);
    return number == 1 ? name : stem + ' ' + QString::number(number) + name.sliced(stem.size());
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

FreedesktopTrash::FreedesktopTrash() : m_items(inTrash("files")), m_notes(inTrash("info")) {}

QStringList FreedesktopTrash::folders() const
{
    return {m_items};
}

QString FreedesktopTrash::put(const QString& path)
{
    QString trashPath = reserve(path);
    const QScopeGuard release([&] { releaseIfVacant(trashPath); });
    FileMove::move(path, trashPath);
    return trashPath;
}

void FreedesktopTrash::putBack(const QString& trashPath, const QString& destination)
{
    FileMove::move(trashPath, destination);
    releaseIfVacant(trashPath);
}

QString FreedesktopTrash::reserve(const QString& path) const
{
    Files::createDirectories(m_items);
    Files::createDirectories(m_notes);

    for (int number = 1;; ++number) {
        const QString name = numberedName(path, number);
        QString trashPath = Paths::join(m_items, name);
        const auto note = Files::status(trashPath) ? std::nullopt : createUnlessTaken(notePath(name));
        if (!note)
            continue;

        QScopeGuard release([&] { releaseIfVacant(trashPath); });
        note->write(noteFor(path));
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

QString FreedesktopTrash::notePath(const QString& name) const
{
    return Paths::join(m_notes, name + ".trashinfo");
}

} // namespace wexla
