/*
 * Looks for updates among installers that already lie in the user's folders. File names are read
 * for product names and versions, matched with the installed products, and kept only if they beat
 * the newest installed version. The files themselves are never opened here.
 */
#include "PluginScanCore/Updates/LocalInstallerSource.h"

#include "Platform/Locations.h"
#include "PluginScanCore/Updates/UpdateSourceLabel.h"
#include "PluginScanCore/Updates/VersionCompare.h"
#include "PluginScanCore/Updates/VersionMentions.h"
#include "Support/Collections.h"
#include "Support/Files.h"
#include "Support/Text.h"

namespace wexla {
namespace {

QStringList defaultDirectories()
{
    return {Locations::inHome("Downloads"), Locations::inSystem("/Users/Shared")};
}

/// Sorted, so that the same one of two equal installers is named every time.
QStringList fileNamesIn(const QStringList& directories)
{
    // Only names are collected, not paths. A folder that cannot be listed adds none and does not
    // stop the others, and names that start with a dot are left out.
    QStringList names;
    for (const QString& directory : directories) {
        if (const auto entries = attempt([&] { return Files::list(directory); }))
            names += mapped<QStringList>(*entries, &DirectoryEntry::name);
    }
    return Text::sorted(filtered(names, [](const QString& name) { return !name.startsWith(u'.'); }));
}

/// By product key. The formats of one product need not be at the same version.
QHash<QString, QString> newestInstalledVersions(const std::vector<Plugin>& plugins)
{
    QHash<QString, QString> newest;
    for (const Plugin& plugin : plugins) {
        if (!plugin.version)
            continue;
        // The first access creates an empty string, so the first version of a product is compared
        // with that. If one format is at 2.0 and another at 2.1, the entry ends as 2.1, and an
        // installer of 2.1 is no update.
        QString& version = newest[plugin.productKey()];
        if (VersionCompare::isNewer(*plugin.version, version))
            version = *plugin.version;
    }
    return newest;
}

} // namespace

// An empty list of folders is not the same as none: it is kept, and then nothing is found.
LocalInstallerSource::LocalInstallerSource(const std::optional<QStringList>& directories)
    : m_directories(directories.value_or(defaultDirectories()))
{}

std::vector<UpdateCandidate> LocalInstallerSource::candidates(const std::vector<Plugin>& plugins,
                                                              std::stop_token stop) const
{
    const ProductIndex products(plugins);
    const QHash<QString, QString> installed = newestInstalledVersions(plugins);
    const auto isUpdate = [&](const UpdateCandidate& candidate) {
        // A product without any known version has no entry here, so no installer counts for it.
        const auto version = lookUp(installed, candidate.productKey);
        return version && VersionCompare::isNewer(candidate.version, *version);
    };

    std::vector<UpdateCandidate> found;
    for (const QString& fileName : fileNamesIn(m_directories)) {
        // A stop between two files keeps what was found so far.
        if (stop.stop_requested())
            break;
        const auto named =
            VersionMentions::candidates(VersionMentions::inFileName(fileName), products, std::nullopt,
                                        UpdateSourceLabel::localInstaller(fileName));
        std::ranges::copy_if(named, std::back_inserter(found), isUpdate);
    }
    return found;
}

} // namespace wexla
