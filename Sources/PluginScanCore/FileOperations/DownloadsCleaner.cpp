/*
 * Finds installers in a set of folders and moves chosen ones into a quarantine and back. A scan
 * pairs each file name with the installed plug-ins and makes items, which a caller can then pass
 * to moveToQuarantine or restore. Both check the item before any file is touched, leave the move
 * itself to m_moves, and translate its QuarantineError into this class's own error type.
 */
#include "PluginScanCore/FileOperations/DownloadsCleaner.h"

#include "Platform/Locations.h"
#include "PluginScanCore/FileOperations/InstallerName.h"
#include "PluginScanCore/FileOperations/QuarantineError.h"
#include "PluginScanCore/FileOperations/ReversibleFileMove.h"
#include "PluginScanCore/Scanners/PluginScanner.h"
#include "PluginScanCore/Store/SafeFilePath.h"
#include "Support/Collections.h"
#include "Support/Environment.h"
#include "Support/FileTree.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"
#include "Support/Uuid.h"

namespace wexla {
namespace {

// Brings different spellings of a folder to one form, so that "~/Downloads" and the same folder
// written in full count as duplicates in the constructor.
QString expanded(const QString& folder)
{
    return Paths::standardized(Locations::expandingTilde(folder));
}

/// A package may be a folder, so the kind of entry does not matter.
QStringList installerNamesIn(const QString& folder)
{
    const auto names = mapped<QStringList>(Files::listIfReadable(folder), &DirectoryEntry::name);
    return Text::sorted(filtered(names, InstallerName::isInstaller));
}

// The file name and the path state the same thing twice and must agree: "/a/Synth.dmg" goes only
// with "Synth.dmg".
void requireWellFormed(const DownloadsItem& item)
{
    if (item.path.isEmpty() || item.fileName.isEmpty())
        throw DownloadsCleanerError::invalidInput("the path and the file name must not be empty");
    if (item.fileName != Paths::lastComponent(item.path))
        throw DownloadsCleanerError::invalidInput("the file name must be the last component of the path");
}

// Keeps the path or message of the error, so that a caller can still tell where a payload was
// left. The two unsafe kinds have no counterpart and leave the switch to become invalid input.
// Without a default case, a compiler can warn about a new kind that is not handled.
DownloadsCleanerError asCleanerError(const QuarantineError& error)
{
    using Kind = QuarantineError::Kind;
    switch (error.kind()) {
    case Kind::sourceMissing:
        return DownloadsCleanerError::sourceMissing();
    case Kind::destinationExists:
        return DownloadsCleanerError::destinationExists();
    case Kind::move:
        return DownloadsCleanerError::move(error.payload());
    case Kind::payloadRetained:
        return DownloadsCleanerError::payloadRetained(error.payload());
    case Kind::payloadRetainedAfterRollbackFailed:
        return DownloadsCleanerError::payloadRetainedAfterRollbackFailed(error.payload(), error.reason());
    case Kind::unsafeRecord:
    case Kind::unsafeID:
        break;
    }
    return DownloadsCleanerError::invalidInput(errorDescription(error));
}

} // namespace

DownloadsCleaner::DownloadsCleaner(const std::optional<QStringList>& directories, Save saveImpl,
                                   Move rollbackMoveImpl)
    : m_directories(mapped<QStringList>(directories.value_or(QStringList{"~/Downloads"}), expanded)),
      m_moves(quarantineFolder(), &DownloadsItem::path, {std::move(saveImpl), std::move(rollbackMoveImpl)})
{
    // Comes after the expansion, since only then do equal folders have equal texts. A folder kept
    // twice would list its installers twice.
    m_directories.removeDuplicates();
}

std::vector<DownloadsItem> DownloadsCleaner::scan() const
{
    return scan(PluginScanner::scanAll().plugins);
}

std::vector<DownloadsItem> DownloadsCleaner::scan(const std::vector<Plugin>& installed) const
{
    // Built once for all folders, as it prepares and sorts the names of the installed plug-ins.
    const InstallerMatcher matcher(installed);
    std::vector<DownloadsItem> items;
    for (const QString& folder : m_directories) {
        for (const QString& name : installerNamesIn(folder)) {
            const QString path = Paths::join(folder, name);
            // A size that cannot be determined becomes 0, so one unreadable file does not end the
            // scan.
            items.push_back({.id = newUuid(),
                             .fileName = name,
                             .path = path,
                             .size = attempt([&] { return FileTree::size(path); }).value_or(0),
                             .matchedPlugin = matcher.pluginName(name),
                             .extractedVersion = InstallerName::version(name)});
        }
    }
    return items;
}

void DownloadsCleaner::moveToQuarantine(const DownloadsItem& item) const
{
    requireWellFormed(item);
    // The assertion reports by throwing; attempt turns that into a result that can be tested for
    // each folder.
    const auto holdsItem = [&](const QString& folder) {
        return attempt([&] { SafeFilePath::assertDirectChild(folder, item.path); });
    };
    // With "/d" as the only scanned folder, "/d/a.zip" may move, but "/d/sub/a.zip" is refused.
    if (std::ranges::none_of(m_directories, holdsItem))
        throw DownloadsCleanerError::invalidInput("the path must be a direct child of a scanned folder");
    try {
        m_moves.moveIn(item);
    } catch (const QuarantineError& error) {
        throw asCleanerError(error);
    }
}

// Checks only the item's form, not its folder, because the scanned folders may have changed since
// it was moved in.
void DownloadsCleaner::restore(const DownloadsItem& item) const
{
    requireWellFormed(item);
    try {
        m_moves.moveOut(item);
    } catch (const QuarantineError& error) {
        throw asCleanerError(error);
    }
}

// A variable that is set but empty counts as not set.
QString DownloadsCleaner::quarantineFolder()
{
    return Text::nonEmpty(environmentValue("QUENDREL_DOWNLOADS_QUARANTINE"))
        .value_or(Locations::inSupportFolder("DownloadsQuarantine"));
}

} // namespace wexla
