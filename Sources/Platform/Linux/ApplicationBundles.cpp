/*
 * Finds an application bundle by its identifier and reads the paths of its executable and icon
 * from the bundle's own `Contents/Info.plist`. `find` yields a bundle path, which `executable` and
 * `icon` take. Both pass through `namedFile`, which accepts a plain file name only. No state is
 * kept between calls, and whatever is absent comes back as nothing.
 */
#include "Platform/Linux/ApplicationBundles.h"

#include "Platform/Locations.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/PropertyList.h"

#include <QDir>
#include <QtEndian>

namespace wexla::ApplicationBundles {

namespace {

std::optional<QString> infoText(const QString& bundlePath, const QString& key)
{
    const auto info = PropertyList::dictionaryAt(Paths::join(bundlePath, "Contents/Info.plist"));
    return info ? info->member<QString>(key) : std::nullopt;
}

/// The file in that folder of the bundle which the key names; never one outside it.
std::optional<QString> namedFile(const QString& bundlePath, const QString& folder, const QString& key)
{
    const auto name = infoText(bundlePath, key);
    if (!name || !Paths::isFileName(*name))
        return std::nullopt;
    return Paths::join(Paths::join(bundlePath, folder), *name);
}

std::optional<QString> findIn(const QString& folder, const QString& bundleIdentifier, int depth)
{
    for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = Paths::join(folder, name);
        // A bundle is never searched inside, whether or not it matches, so an application nested
        // in another is not found.
        if (Paths::extension(name) == "app") {
            // Without a readable property list the left side is empty, which equals no identifier.
            if (infoText(path, "CFBundleIdentifier") == bundleIdentifier)
                return path;
        } else if (const auto found = depth > 0 ? findIn(path, bundleIdentifier, depth - 1) : std::nullopt) {
            return found;
        }
    }
    return std::nullopt;
}

/// A family is a header and then entries, each of four bytes of type and four of length before its data.
std::optional<QByteArray> largestPng(const QByteArray& family)
{
    constexpr qsizetype headerSize = 8;
    QByteArrayView largest;
    for (qsizetype offset = headerSize; offset + headerSize <= family.size();) {
        const qsizetype length = qFromBigEndian<quint32>(family.constData() + offset + 4);
        // The length includes the entry's own eight bytes. At offset 8, a length of 108 means 100
        // bytes of data and a next entry at 116. A length below eight could keep the walk from
        // advancing, so a damaged entry ends it, and the pictures found before it still count.
        if (length < headerSize || length > family.size() - offset)
            break;
        const QByteArrayView data = QByteArrayView(family).sliced(offset + headerSize, length - headerSize);
        // Size here is bytes of data, not pixels, and the first of two equals wins.
        if (data.startsWith("\x89PNG") && data.size() > largest.size())
            largest = data;
        offset += length;
    }
    return largest.isEmpty() ? std::nullopt : std::optional(largest.toByteArray());
}

} // namespace

std::optional<QString> find(const QString& bundleIdentifier)
{
    const auto shared = findIn(Locations::inSystem("/Applications"), bundleIdentifier, 1);
    // The system's folder goes first, so its copy wins over one in the home folder.
    return shared ? shared : findIn(Locations::inHome("Applications"), bundleIdentifier, 1);
}

std::optional<QString> executable(const QString& bundlePath)
{
    return namedFile(bundlePath, "Contents/MacOS", "CFBundleExecutable");
}

std::optional<QByteArray> icon(const QString& bundlePath)
{
    const auto named = namedFile(bundlePath, "Contents/Resources", "CFBundleIconFile");
    if (!named)
        return std::nullopt;
    // The key may leave out the extension: "Icon" is tried as it stands, then as "Icon.icns".
    const QString path = Files::exists(*named) ? *named : *named + ".icns";
    const auto bytes = attempt([&] { return Files::read(path, 16 * Files::mebibyte); });
    // A file that is no icon family is returned as it is; a family without a PNG gives nothing.
    return bytes && bytes->startsWith("icns") ? largestPng(*bytes) : bytes;
}

} // namespace wexla::ApplicationBundles
