/*
 * Lists the audio components that plug-in bundles declare in their property lists. `components`
 * first gathers the bundle paths from the system's and the user's folder, then reads the bundles
 * in parallel and joins their components into one list. Each bundle is read on its own, without
 * shared state, so one without declarations merely adds nothing.
 */
#include "Platform/AudioUnitRegistry.h"

#include "Platform/Locations.h"
#include "Support/Files.h"
#include "Support/Parallel.h"
#include "Support/Paths.h"
#include "Support/PropertyList.h"
#include "Support/Text.h"

// There is no component manager here, so the registry is what the bundles declare.

namespace wexla::AudioUnitRegistry {
namespace {

constexpr auto componentsFolder = "/Library/Audio/Plug-Ins/Components";

// Goes down through ordinary folders to any depth but stops at a bundle, so components nested
// inside another are not listed.
void collectBundles(const QString& folder, QStringList& bundles)
{
    for (const DirectoryEntry& entry : Files::listIfReadable(folder)) {
        if (entry.kind != FileKind::directory)
            continue;
        const QString path = Paths::join(folder, entry.name);
        if (entry.name.endsWith(".component", Qt::CaseInsensitive))
            bundles.append(path);
        else
            collectBundles(path, bundles);
    }
}

QStringList bundlePaths()
{
    QStringList bundles;
    for (const QString& folder :
         {Locations::inSystem(componentsFolder), Locations::inHome(componentsFolder)}) {
        // Resolving the folders first gives both the same paths when one links to the other, and
        // only then can `removeDuplicates` drop the repeats. A folder that cannot be resolved is
        // skipped.
        if (const auto target = attempt([&] { return Files::resolved(folder); }))
            collectBundles(*target, bundles);
    }
    bundles.removeDuplicates();
    return Text::sorted(bundles);
}

/// The number is 0xMMMMmmbb.
QString versionText(qint64 number)
{
    // For example, 0x00010203 gives "1.2.3". The cast keeps the low 32 bits, so a negative number
    // still shifts as an unsigned one.
    const auto bits = static_cast<quint32>(number);
    return QString("%1.%2.%3").arg(bits >> 16).arg(bits >> 8 & 0xFF).arg(bits & 0xFF);
}

AudioComponent readComponent(const PropertyList& declaration, const PropertyList& info, const QString& path)
{
    // "Vendor: Name", though some bundles leave the vendor out.
    const QString fullName = declaration.member<QString>("name").value_or(Paths::stem(path));
    // "Acme: Verb" splits at 4 into "Acme" and "Verb". The colon with a space is preferred, so
    // "A:B: Verb" has the vendor "A:B". Without a colon the separator is -1: the name is then the
    // whole text from 0, and the vendor is empty.
    const qsizetype separator = fullName.indexOf(fullName.contains(": ") ? ": " : ":");
    const auto version = declaration.member<qint64>("version");
    return {
        .type = declaration.member<QString>("type").value_or(QString()),
        .name = Text::trimmed(fullName.sliced(separator + 1)),
        .manufacturerName = Text::trimmed(fullName.first(std::max<qsizetype>(separator, 0))),
        .version = version ? versionText(*version) : QString(),
        .bundlePath = path,
        .bundleIdentifier = info.member<QString>("CFBundleIdentifier"),
    };
}

std::vector<AudioComponent> componentsOf(const QString& path)
{
    const auto info = PropertyList::dictionaryAt(path + "/Contents/Info.plist");
    const auto declarations = info ? info->member<PropertyList::Array>("AudioComponents") : std::nullopt;

    std::vector<AudioComponent> result;
    // Declarations exist only when `info` does, so the loop body never dereferences an empty one.
    for (const PropertyList& declaration : declarations.value_or(PropertyList::Array()))
        result.push_back(readComponent(declaration, *info, path));
    return result;
}

} // namespace

std::vector<AudioComponent> components()
{
    std::vector<AudioComponent> all;
    for (const auto& ofOneBundle : mappedInParallel(bundlePaths(), componentsOf))
        all.insert(all.end(), ofOneBundle.begin(), ofOneBundle.end());
    return all;
}

} // namespace wexla::AudioUnitRegistry
