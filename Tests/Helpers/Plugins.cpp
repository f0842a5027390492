/*
 * Builds plug-in records in memory and writes small bundles to disk. `install` derives the folder,
 * extension and identifier from the format, vendor and name, then writes an Info.plist and an
 * executable that is a Mach-O header alone. `makePlugin` uses the same path and identifier
 * helpers, so its record agrees with a bundle installed for the user under the same name, vendor
 * and format.
 */
#include "Helpers/Plugins.h"

#include "Helpers/Testing.h"
#include "Platform/Locations.h"
#include "Support/Json.h"

#include <QDataStream>
#include <QIODevice>

namespace wexla {

void PrintTo(const Plugin& plugin, std::ostream* out)
{
    *out << Json::encode(plugin, JsonLayout::compact).toStdString();
}

namespace test {
namespace {

struct Layout {
    const char* folder;
    const char* extension;
};

Layout layoutOf(PluginFormat format)
{
    // Indexed by the enumerator's value, so the rows must keep the order of `PluginFormat`; `at`
    // throws for a value past the end.
    constexpr auto layouts = std::to_array<Layout>({
        {"/Library/Application Support/Avid/Audio/Plug-Ins", ".aaxplugin"},
        {"/Library/Audio/Plug-Ins/Components", ".component"},
        {"/Library/Audio/Plug-Ins/VST3", ".vst3"},
        {"/Library/Audio/Plug-Ins/VST", ".vst"},
        {"/Library/Audio/Plug-Ins/CLAP", ".clap"},
    });
    return layouts.at(static_cast<std::size_t>(format));
}

QString bundlePath(const QString& name, PluginFormat format, InstallScope scope)
{
    return pluginFolder(format, scope) + '/' + name + layoutOf(format).extension;
}

QString identifier(const QString& vendor, const QString& name)
{
    // Blanks go from the whole string: "Acme" and "Big Verb" give "com.Acme.BigVerb".
    return QString("com." + vendor + '.' + name).remove(u' ');
}

quint32 cpuType(const QString& architecture)
{
    // A name other than the two 64-bit ones is taken for i386.
    return architecture == "arm64" ? 0x0100000C : architecture == "x86_64" ? 0x01000007 : 7;
}

PropertyList::Array audioComponents(const Bundle& bundle)
{
    const QStringList numbers = bundle.version.split(u'.');
    // One byte each for the second and third numbers: "1.2.3" gives 65536 + 512 + 3 = 66051. A
    // part that is absent or not a number counts as 0.
    const qint64 version =
        numbers.value(0).toInt() << 16 | numbers.value(1).toInt() << 8 | numbers.value(2).toInt();

    PropertyList::Array components;
    for (const QString& name : bundle.components.isEmpty() ? QStringList{bundle.name} : bundle.components) {
        components.emplace_back(PropertyList::Dictionary{
            {"name", bundle.vendor + ": " + name}, {"type", "aufx"}, {"version", version}});
    }
    return components;
}

} // namespace

Plugin makePlugin(const QString& name, const std::optional<QString>& vendor, PluginFormat format,
                  const std::optional<QString>& version)
{
    return {
        .name = name,
        .format = format,
        .manufacturer = vendor,
        .version = version,
        .bundleIdentifier = identifier(vendor.value_or("unknown"), name),
        .path = bundlePath(name, format, InstallScope::user),
        .architectures = {"x86_64", "arm64"},
    };
}

QByteArray machOHeader(const QStringList& architectures)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    if (architectures.size() == 1) {
        // A thin header is written little-endian, while the universal one below keeps
        // QDataStream's big-endian default.
        out.setByteOrder(QDataStream::LittleEndian);
        out << 0xFEEDFACF << cpuType(architectures.first());
        return bytes;
    }

    out << 0xCAFEBABE << static_cast<quint32>(architectures.size());
    // Each entry takes 20 bytes, the type and four zero fields, so two architectures give 8 + 40 =
    // 48 bytes.
    for (const QString& architecture : architectures)
        out << cpuType(architecture) << 0 << 0 << 0 << 0;
    return bytes;
}

QString pluginFolder(PluginFormat format, InstallScope scope)
{
    const char* const folder = layoutOf(format).folder;
    return scope == InstallScope::system || format == PluginFormat::aax ? Locations::inSystem(folder)
                                                                        : Locations::inHome(folder);
}

QString install(const Bundle& bundle)
{
    // The caller's entries have to be there first: `insert` and `emplace` leave an existing key
    // alone, so they win over the defaults.
    PropertyList::Dictionary info = bundle.info;
    info.insert({
        {"CFBundleName", bundle.name},
        {"CFBundleExecutable", bundle.name},
        {"CFBundleIdentifier", identifier(bundle.vendor, bundle.name)},
        {"CFBundleShortVersionString", bundle.version},
    });
    if (bundle.format == PluginFormat::au)
        info.emplace("AudioComponents", audioComponents(bundle));

    QString path = bundlePath(bundle.name, bundle.format, bundle.scope);
    writeFile(path + "/Contents/Info.plist", PropertyList(info).toXml());
    writeFile(path + "/Contents/MacOS/" + bundle.name, machOHeader(bundle.architectures));
    return path;
}

} // namespace test
} // namespace wexla
