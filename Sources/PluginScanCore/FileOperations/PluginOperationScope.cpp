/*
 * Decides by location whether a file operation may touch a path. The path must be a direct entry
 * of a listed folder, and for a plug-in that folder must also suit its format. An empty list
 * allows nothing.
 */
#include "PluginScanCore/FileOperations/PluginOperationScope.h"

#include "Platform/Locations.h"
#include "Support/Files.h"
#include "Support/Paths.h"

#include <algorithm>

namespace wexla {
namespace {

struct StandardFolder {
    PluginFormat format;
    const char* path;
    bool isAlsoInHome;
};

// A new format needs a row here, because serves uses the row that it finds directly.
constexpr auto standardFolders = std::to_array<StandardFolder>({
    {PluginFormat::au, "/Library/Audio/Plug-Ins/Components", true},
    {PluginFormat::vst3, "/Library/Audio/Plug-Ins/VST3", true},
    {PluginFormat::vst2, "/Library/Audio/Plug-Ins/VST", true},
    {PluginFormat::clap, "/Library/Audio/Plug-Ins/CLAP", true},
    {PluginFormat::aax, "/Library/Application Support/Avid/Audio/Plug-Ins", false},
});

// Compares only the last component, so the VST3 folders of the system and of the home folder both
// serve that format.
bool serves(const QString& folder, PluginFormat format)
{
    const auto standard = std::ranges::find(standardFolders, format, &StandardFolder::format);
    return Paths::lastComponent(folder) == Paths::lastComponent(standard->path);
}

// Deeper paths do not count: "/p/VST3/Acme/X.vst3" has the parent "/p/VST3/Acme", not "/p/VST3".
bool isEntryOf(const QString& folder, const QString& path)
{
    if (!Paths::isPlain(path))
        return false;
    // The folder may be a link to another disk, and a scan then gives the paths on that disk.
    const QString parent = Paths::standardized(Paths::parent(path));
    // If the folder cannot be resolved, attempt yields no value, which equals no parent.
    return parent == Paths::standardized(folder)
           || parent == attempt([&] { return Files::resolved(folder); });
}

} // namespace

QStringList PluginOperationScope::standardDirectories()
{
    QStringList folders;
    for (const StandardFolder& folder : standardFolders) {
        folders.append(Locations::inSystem(folder.path));
        if (folder.isAlsoInHome)
            folders.append(Locations::inHome(folder.path));
    }
    return folders;
}

bool PluginOperationScope::allowsPlugin(const QString& path, PluginFormat format) const
{
    // One and the same folder has to pass both tests.
    return std::ranges::any_of(pluginDirectories, [&](const QString& folder) {
        return serves(folder, format) && isEntryOf(folder, path);
    });
}

bool PluginOperationScope::allowsTrashItem(const QString& path) const
{
    return std::ranges::any_of(trashDirectories,
                               [&](const QString& folder) { return isEntryOf(folder, path); });
}

} // namespace wexla
