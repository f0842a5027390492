#pragma once

#include "PluginScanCore/FileOperations/DownloadsCleanerError.h"
#include "PluginScanCore/FileOperations/DownloadsItem.h"
#include "PluginScanCore/FileOperations/ReversibleFileMove.h"
#include "PluginScanCore/Inventory/Plugin.h"

#include <functional>
#include <vector>

namespace wexla {

/// Finds installers in the user's download folders and keeps the unwanted ones in a quarantine:
/// `QUENDREL_DOWNLOADS_QUARANTINE`, or "DownloadsQuarantine" in the support folder.
/// A failure is a `DownloadsCleanerError` or a file-system error.
class DownloadsCleaner {
public:
    using Save = std::function<void(const std::vector<DownloadsItem>& manifest)>;
    using Move = std::function<void(const QString& from, const QString& to)>;

    /// A folder may begin with "~"; the default is "~/Downloads". The two functions, if given, replace
    /// the writing of the manifest and the move that takes a step back after that has failed.
    explicit DownloadsCleaner(const std::optional<QStringList>& directories = std::nullopt,
                              Save saveImpl = {}, Move rollbackMoveImpl = {});

    static QString quarantineFolder();

    /// Takes an inventory of the plug-ins first, so it does not belong on the main thread.
    std::vector<DownloadsItem> scan() const;
    /// Folder by folder, in order of name. A folder that cannot be listed contributes nothing.
    std::vector<DownloadsItem> scan(const std::vector<Plugin>& installed) const;

    /// What is in the quarantine, interrupted moves recovered; none, and the manifest named, if it
    /// cannot be read.
    KeptRecords<DownloadsItem> readManifest() const { return m_moves.read(); }
    /// For callers to whom items that cannot be read are none.
    std::vector<DownloadsItem> loadManifest() const { return readManifest().records; }

    void moveToQuarantine(const DownloadsItem& item) const;
    /// Works also when the item's folder is no longer among those scanned.
    void restore(const DownloadsItem& item) const;

private:
    QStringList m_directories;
    ReversibleFileMove<DownloadsItem> m_moves;
};

} // namespace wexla
