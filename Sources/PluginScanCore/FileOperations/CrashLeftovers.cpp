#include "PluginScanCore/FileOperations/CrashLeftovers.h"

#include "Platform/Trash.h"
#include "PluginScanCore/FileOperations/DownloadsCleaner.h"
#include "PluginScanCore/FileOperations/Quarantine.h"
#include "PluginScanCore/Store/PluginStore.h"
#include "Support/Files.h"
#include "Support/Log.h"
#include "Support/Paths.h"

namespace wexla::CrashLeftovers {
namespace {

/// The root and its holders, but not the items they keep, which are the user's.
void removeTemporariesOfKeeper(const QString& root)
{
    Files::removeAbandonedTemporaries(root);
    for (const DirectoryEntry& entry : Files::listIfReadable(root)) {
        if (entry.kind == FileKind::directory)
            Files::removeAbandonedTemporaries(Paths::join(root, entry.name));
    }
}

} // namespace

void remove(const PluginStore& store, Trash& trash)
{
    attempt([&] { trash.removeLeftovers(); });
    // The moves of the Unused folder and the quarantine clear up after themselves when they are read.
    Quarantine().load();
    DownloadsCleaner().loadManifest();

    Files::removeAbandonedTemporaries(Paths::parent(store.path()));
    removeTemporariesOfKeeper(Quarantine().dir());
    removeTemporariesOfKeeper(DownloadsCleaner::quarantineFolder());
    try {
        store.removeOrphanAttachments();
    } catch (const Error& error) {
        logLine("PluginStore: attachment files were kept, as " + errorDescription(error));
    }
}

} // namespace wexla::CrashLeftovers
