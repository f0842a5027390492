/*
 * Finds plug-in bundles below given folders and reads facts from them: the Info.plist, a vendor
 * name taken from the identifier, and signs of copy protection. Folders that cannot be listed or
 * resolved contribute nothing, so one bad folder does not stop a search.
 */
#include "PluginScanCore/Scanners/BundleReader.h"

#include "Support/Collections.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"

namespace wexla::BundleReader {
namespace {

constexpr auto bundleExtensions = std::to_array<QStringView>(
    {u"aaxplugin", u"vst3", u"vst", u"clap", u"component", u"bundle", u"app", u"framework"});

/// Other folders that a Mac presents as one file.
constexpr auto packageExtensions = std::to_array<QStringView>({u"plugin", u"appex", u"xpc", u"pkg", u"mpkg"});

constexpr auto knownTLDTokens = std::to_array<QStringView>(
    {u"com", u"org", u"net", u"edu", u"gov", u"mil", u"int", u"io", u"co", u"uk", u"de",
     u"fr",  u"at",  u"se",  u"eu",  u"jp",  u"nl",  u"ch",  u"it", u"es", u"au", u"us",
     u"ca",  u"dk",  u"no",  u"fi",  u"pl",  u"cz",  u"br",  u"in", u"kr", u"cn"});

// Recurses through plain folders and stops at a bundle or package, whether or not it is the wanted
// kind. In a search for "vst3", "Acme/Reverb.vst3" is found but "Tool.app/Reverb.vst3" is not.
void collectBundles(const QString& folder, const QString& wantedExtension, QStringList& found)
{
    for (const DirectoryEntry& entry : Files::listIfReadable(folder)) {
        if (entry.kind != FileKind::directory)
            continue;

        const QString extension = Text::lowercased(Paths::extension(entry.name));
        if (!contains(bundleExtensions, extension) && !contains(packageExtensions, extension))
            collectBundles(Paths::join(folder, entry.name), wantedExtension, found);
        else if (extension == wantedExtension)
            found.append(Paths::join(folder, entry.name));
    }
}

bool isProtectionMarker(const DirectoryEntry& entry)
{
    const QString name = Text::lowercased(entry.name);
    return name.startsWith(u"__pace") || name.contains(u"pace_eden") || name.contains(u"paceantipiracy")
           || name.endsWith(u".pace");
}

} // namespace

QStringList bundlePaths(const QStringList& folders, const QString& extension)
{
    // The extension lists hold lowercase names without a dot, so ".VST3" must become "vst3" to
    // match.
    const QString wantedExtension = Text::lowercased(extension).remove(u'.');

    QStringList found;
    for (const QString& folder : folders) {
        if (const auto target = attempt([&] { return Files::resolved(folder); }))
            collectBundles(*target, wantedExtension, found);
    }
    // Two of the folders may resolve to the same place, or one may lie within another.
    found.removeDuplicates();
    return Text::sorted(found);
}

std::optional<PropertyList> infoPlist(const QString& bundlePath)
{
    return PropertyList::dictionaryAt(bundlePath + "/Contents/Info.plist");
}

// Skips leading domain tokens, but looks no further than the second-last component. In
// "uk.co.acme.reverb" the search covers "uk" and "co", finds neither usable, and stops at its end,
// which is "acme". That end is a real component, so the result can be dereferenced without a
// check; this relies on the test for two components.
std::optional<QString> manufacturer(const std::optional<QString>& bundleID)
{
    const QStringList components = bundleID.value_or(QString()).split(u'.', Qt::SkipEmptyParts);
    if (components.size() < 2)
        return std::nullopt;

    // The last component is the product, so the one before it is the vendor at the latest.
    return *std::find_if(components.begin(), components.end() - 2, [](const QString& component) {
        return !contains(knownTLDTokens, Text::lowercased(component));
    });
}

bool isCopyProtected(const QString& bundlePath)
{
    // Just the direct entries of these folders are checked, by name, and the first hit ends the
    // search.
    for (const char* folder : {"/Contents", "/Contents/Resources", "/Contents/Frameworks"}) {
        if (std::ranges::any_of(Files::listIfReadable(bundlePath + folder), isProtectionMarker))
            return true;
    }
    return false;
}

} // namespace wexla::BundleReader
