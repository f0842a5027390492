/*
 * Derives the folder and payload path of one kept item and refuses unsuitable input in the
 * constructor, so the other methods work on checked paths. The journal is written by beginJournal
 * and removed by endJournal once the move is settled.
 */
#include "PluginScanCore/FileOperations/Holder.h"

#include "Platform/FileMove.h"
#include "PluginScanCore/FileOperations/QuarantineError.h"
#include "PluginScanCore/Store/SafeFilePath.h"
#include "Support/FileTree.h"
#include "Support/Files.h"
#include "Support/Paths.h"

#include <QDir>

namespace wexla {
namespace {

QString checkedFolder(const QString& root, const QString& id)
{
    if (!SafeFilePath::isSafePathComponent(id))
        throw QuarantineError::unsafeID(id);
    try {
        return SafeFilePath::safeAppend(root, id);
    } catch (const SafeFilePathError& error) {
        throw QuarantineError::unsafeRecord(errorDescription(error));
    }
}

// Either path may contain the other: "/a" and "/a/b" overlap in both orders.
bool overlap(const QString& path, const QString& other)
{
    return Paths::standardized(path) == Paths::standardized(other) || Paths::isInside(path, other)
           || Paths::isInside(other, path);
}

} // namespace

Holder::Holder(const QString& root, const QString& id, const QString& originalPath)
    : m_id(id), m_originalPath(Paths::standardized(originalPath)), m_folder(checkedFolder(root, id)),
      m_payloadPath(Paths::join(m_folder, Paths::lastComponent(originalPath)))
{
    // An item named "recovery.json" is refused, because its payload would take the place of the
    // journal.
    if (!Paths::isPlain(originalPath) || overlap(originalPath, root)
        || m_payloadPath == journalPathIn(m_folder))
        throw QuarantineError::unsafeRecord(originalPath);
}

QString Holder::journalPathIn(const QString& folder)
{
    return Paths::join(folder, "recovery.json");
}

bool Holder::hasPayload() const
{
    return Files::status(m_payloadPath).has_value();
}

void Holder::beginJournal(const QByteArray& record) const
{
    Files::createDirectories(m_folder);
    Files::writeAtomically(journalPathIn(m_folder), record);
}

void Holder::dropPayloadIfDuplicate() const
{
    if (!hasPayload() || !Files::status(m_originalPath)
        || !FileTree::areDuplicates(m_payloadPath, m_originalPath))
        return;
    // Brings the surviving entry to disk before the other copy is discarded, so that a power cut
    // does not cost both.
    Files::syncDirectory(Paths::parent(m_originalPath));
    FileMove::discard(m_payloadPath, m_id);
}

// The journal goes after the leftovers, so if clearing them throws, it is still there. The rmdir
// call removes only an empty folder and so spares a payload.
void Holder::endJournal() const
{
    FileMove::removeLeftoversAtEnds(m_originalPath, m_payloadPath, m_id);
    Files::removeFile(journalPathIn(m_folder));
    QDir().rmdir(m_folder);
}

} // namespace wexla
