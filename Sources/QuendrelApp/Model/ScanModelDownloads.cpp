/*
 * Keeps the list of folders to search for installers, the installers found in them and those in
 * quarantine. Searching runs in the background, while moving and restoring a file happen within
 * the call, which then corrects the found list and reads the quarantine's records again.
 * `m_downloadsScanID` ties the two together: it is set while a search is wanted, and a result that
 * carries another id is dropped.
 */
#include "Platform/Locations.h"
#include "Platform/UserDefaults.h"
#include "PluginScanCore/ErrorPresentation.h"
#include "PluginScanCore/FileOperations/DownloadsCleaner.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "Support/Collections.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {
namespace {

constexpr auto foldersKey = "downloadsScanFolders";

/// Found items are told apart by path: their ids change with every scan.
std::vector<DownloadsItem> withoutPath(const std::vector<DownloadsItem>& items, const QString& path)
{
    return filtered(items, [&](const DownloadsItem& item) { return item.path != path; });
}

} // namespace

void ScanModel::loadDownloads()
{
    // The default applies only when no list has been stored.
    m_downloadsFolders = UserDefaults::standard().texts(foldersKey).value_or(QStringList{"~/Downloads"});
    reloadQuarantinedDownloads();
}

void ScanModel::scanDownloads()
{
    // The installed plug-ins are scanned afresh as part of the background work, not taken from the
    // published inventory.
    findInstallers([scanPlugins = m_services.scanPlugins] { return scanPlugins().plugins; });
}

void ScanModel::findInstallers(std::function<std::vector<Plugin>()> installed)
{
    // A new id supersedes a search still running. If A runs when B starts, A's completion finds
    // B's id here and returns, and only B's result is published.
    m_downloadsScanID = QUuid::createUuid();
    // The cleaner is built before the work starts, from the folders as they are now, so this work
    // does not read the model's field from another thread.
    m_background.run([cleaner = DownloadsCleaner(m_downloadsFolders),
                      installed = std::move(installed)] { return cleaner.scan(installed()); },
                     [this, scanID = m_downloadsScanID](std::vector<DownloadsItem> found) {
                         if (scanID != m_downloadsScanID)
                             return;
                         // An empty id means that no search is running, which
                         // `publishMovedDownload` relies on.
                         m_downloadsScanID.reset();
                         publish(m_downloadsItems, std::move(found), Change::downloads);
                         reloadQuarantinedDownloads();
                     });
}

void ScanModel::addDownloadsFolder(const QString& path)
{
    // Folders are compared with the tilde expanded, so the full path of a listed "~/Downloads" is
    // not added again. The list itself keeps the text as it was given.
    const auto listed = mapped<QStringList>(m_downloadsFolders, Locations::expandingTilde);
    if (!listed.contains(Locations::expandingTilde(path)))
        setDownloadsFolders(m_downloadsFolders + QStringList{path});
}

void ScanModel::removeDownloadsFolder(const QString& path)
{
    if (m_downloadsFolders.size() >= 2)
        setDownloadsFolders(
            filtered(m_downloadsFolders, [&](const QString& folder) { return folder != path; }));
}

void ScanModel::setDownloadsFolders(const QStringList& folders)
{
    // The field must be set before the search starts, since the search takes its folders from it.
    publish(m_downloadsFolders, folders, Change::downloads);
    UserDefaults::standard().set(foldersKey, folders);
    scanDownloads();
}

void ScanModel::moveDownloadToQuarantine(const DownloadsItem& item)
{
    try {
        DownloadsCleaner(m_downloadsFolders).moveToQuarantine(item);
    } catch (const Error& error) {
        // Returning here leaves the found list as it was, with the item still in it.
        setLastError(localized("Couldn't move “%@” to quarantine.\n%@", item.fileName, errorMessage(error)));
        return;
    }
    publishMovedDownload(withoutPath(m_downloadsItems, item.path));
}

void ScanModel::restoreDownload(const DownloadsItem& item)
{
    try {
        DownloadsCleaner(m_downloadsFolders).restore(item);
    } catch (const Error& error) {
        setLastError(localized("Couldn't restore “%@”.\n%@", item.fileName, errorMessage(error)));
        // The records may have become unreadable since they were read.
        reloadQuarantinedDownloads();
        return;
    }
    // Taking the path out first keeps the item from being listed twice if a search has already
    // found it there.
    std::vector<DownloadsItem> found = withoutPath(m_downloadsItems, item.path);
    found.push_back(item);
    publishMovedDownload(std::move(found));
}

void ScanModel::publishMovedDownload(std::vector<DownloadsItem> found)
{
    publish(m_downloadsItems, std::move(found), Change::downloads);
    reloadQuarantinedDownloads();
    // A scan that is running may have listed the folder before the move.
    if (m_downloadsScanID)
        scanDownloads();
}

void ScanModel::reloadQuarantinedDownloads()
{
    // The records and the unreadable manifest come from a single read, so the list and the notice
    // shown in its place stay in step. Publishing announces nothing for a value that is unchanged.
    KeptRecords<DownloadsItem> kept = DownloadsCleaner(m_downloadsFolders).readManifest();
    publish(m_quarantinedDownloads, std::move(kept.records), Change::downloads);
    publish(m_unreadableQuarantineManifest, kept.unreadableManifest, Change::downloads);
}

std::optional<UnreadableRecords> ScanModel::unreadableQuarantine() const
{
    return unreadableRecords(
        m_unreadableQuarantineManifest,
        localizationKey(
            "The installers in the quarantine stay where they are. Until %@ can be read, they can't be "
            "listed or restored, and nothing more can be moved there."));
}

} // namespace wexla
