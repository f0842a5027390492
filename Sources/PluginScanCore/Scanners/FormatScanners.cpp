/*
 * Turns installed plug-ins into records, one scanner per format. The bundle formats share a path:
 * `BundleReader` lists the bundles, and `readBundle` reads them in parallel, with corrections on
 * top for AAX and VST3. Audio Units go the other way round: the system registry supplies the
 * components, and their bundles are read afterwards to fill in what the registry does not give.
 */
#include "PluginScanCore/Scanners/FormatScanners.h"

#include "Platform/AudioUnitRegistry.h"
#include "Platform/Locations.h"
#include "PluginScanCore/Scanners/ArchReader.h"
#include "PluginScanCore/Scanners/BundleReader.h"
#include "PluginScanCore/Scanners/BundleSize.h"
#include "PluginScanCore/Scanners/ModuleInfo.h"
#include "PluginScanCore/Scanners/VersionSanitizer.h"
#include "Support/Collections.h"
#include "Support/Parallel.h"
#include "Support/Paths.h"

namespace wexla {
namespace {

/// The component types that are plug-ins; mixers, outputs, converters and MIDI processors are not.
constexpr auto pluginTypes =
    std::to_array<QStringView>({u"aufx", u"aumf", u"aumu", u"augn", u"aupn", u"auol"});

QStringList systemThenUser(const QString& folder)
{
    return {Locations::inSystem(folder), Locations::inHome(folder)};
}

// Runs for several paths at once, so it must not touch shared state. What cannot be read stays
// empty, and the record is still returned: a bundle without a readable Info.plist is named after
// its file and has no version, identifier or manufacturer.
Plugin readBundle(const QString& path, PluginFormat format)
{
    const auto info = BundleReader::infoPlist(path);
    const auto text = [&](const char* key) { return info ? info->member<QString>(key) : std::nullopt; };
    const auto shortVersion = text("CFBundleShortVersionString");
    const auto identifier = text("CFBundleIdentifier");
    // The Info.plist is passed on so that it is not read a second time.
    const auto executable = ArchReader::executablePath(path, info);
    return {
        .name = text("CFBundleName").value_or(Paths::stem(path)),
        .format = format,
        .manufacturer = BundleReader::manufacturer(identifier),
        .version = shortVersion ? shortVersion : text("CFBundleVersion"),
        .bundleIdentifier = identifier,
        .path = path,
        .isProtected = BundleReader::isCopyProtected(path),
        .architectures = executable ? ArchReader::architectures(*executable) : QStringList(),
        .sizeBytes = BundleSize::allocatedBytes(path),
    };
}

// Replaces the name from the Info.plist with the file's own name, even when the plist has one.
Plugin readAAXBundle(const QString& path)
{
    Plugin plugin = readBundle(path, PluginFormat::aax);
    plugin.name = Paths::stem(path);
    return plugin;
}

// What the module info says goes before the Info.plist, field by field: a file that gives only a
// vendor leaves the name as it was. The version is sanitized last, so that the cleaning applies to
// whichever source supplied it.
Plugin readVST3Bundle(const QString& path)
{
    Plugin plugin = readBundle(path, PluginFormat::vst3);
    const ModuleInfo module = ModuleInfo::read(path);
    plugin.name = module.name.value_or(plugin.name);
    plugin.manufacturer = module.vendor ? module.vendor : plugin.manufacturer;
    plugin.version = VersionSanitizer::sanitize(module.version ? module.version : plugin.version);
    return plugin;
}

/// One bundle can hold hundreds of components, and is read once for all of them.
QHash<QString, Plugin> readBundlesOf(const std::vector<AudioComponent>& components)
{
    QStringList paths;
    for (const AudioComponent& component : components) {
        if (component.bundlePath)
            paths.append(*component.bundlePath);
    }
    // Components of the same bundle repeat its path; without this the bundle would be read again
    // for each of them.
    paths.removeDuplicates();

    QHash<QString, Plugin> bundles;
    for (const Plugin& bundle :
         mappedInParallel(paths, [](const QString& path) { return readBundle(path, PluginFormat::au); }))
        bundles.insert(bundle.path, bundle);
    return bundles;
}

} // namespace

QStringList AAXScanner::directories()
{
    return {Locations::inSystem("/Library/Application Support/Avid/Audio/Plug-Ins")};
}

std::vector<Plugin> AAXScanner::scan()
{
    return mappedInParallel(BundleReader::bundlePaths(directories(), ".aaxplugin"), readAAXBundle);
}

std::vector<Plugin> AUScanner::scan()
{
    // Filtering comes before any bundle is read, so bundles that hold only other component types
    // cost nothing.
    const auto components = filtered(AudioUnitRegistry::components(), [](const AudioComponent& component) {
        return contains(pluginTypes, component.type);
    });
    const QHash<QString, Plugin> bundles = readBundlesOf(components);

    return mapped<std::vector<Plugin>>(components, [&](const AudioComponent& component) {
        // A component without a known bundle gets a default record. Its format is set here because
        // no `readBundle` has done so.
        Plugin plugin = bundles.value(component.bundlePath.value_or(QString()), {.format = PluginFormat::au});
        // Components that share a bundle start from the same record, so the fields that tell them
        // apart are taken from the component, even where it has no value. Path, architectures,
        // size and protection remain those of the bundle.
        plugin.name = component.name;
        plugin.manufacturer = component.manufacturerName;
        plugin.version = component.version;
        plugin.bundleIdentifier = component.bundleIdentifier;
        return plugin;
    });
}

QStringList VST3Scanner::directories()
{
    return systemThenUser("/Library/Audio/Plug-Ins/VST3");
}

std::vector<Plugin> VST3Scanner::scan()
{
    return mappedInParallel(BundleReader::bundlePaths(directories(), ".vst3"), readVST3Bundle);
}

GenericBundleScanner GenericBundleScanner::vst2()
{
    // These fields are filled by position, in the order format, directories, extension.
    return {PluginFormat::vst2, systemThenUser("/Library/Audio/Plug-Ins/VST"), ".vst"};
}

GenericBundleScanner GenericBundleScanner::clap()
{
    return {PluginFormat::clap, systemThenUser("/Library/Audio/Plug-Ins/CLAP"), ".clap"};
}

std::vector<Plugin> GenericBundleScanner::scan() const
{
    return mappedInParallel(BundleReader::bundlePaths(directories, extension),
                            [this](const QString& path) { return readBundle(path, format); });
}

} // namespace wexla
