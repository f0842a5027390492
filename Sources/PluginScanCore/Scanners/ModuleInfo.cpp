/*
 * Reads name, vendor and version from a bundle's module info, giving an empty result when the file
 * is absent or cannot be parsed.
 */
#include "PluginScanCore/Scanners/ModuleInfo.h"

#include "Support/Files.h"
#include "Support/Json.h"

namespace wexla {
namespace {

constexpr qint64 fileSizeLimit = 16 * Files::mebibyte;

std::optional<QString> textOf(const QJsonValue& value)
{
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

ModuleInfo parse(const QByteArray& bytes)
{
    // Looking up a missing key or index gives an undefined value, which `textOf` turns into
    // nothing, so no level needs its own check.
    const QJsonValue root = Json::parse(bytes).raw();
    return {
        .name = textOf(root["Classes"][0]["Name"]),
        .vendor = textOf(root["Factory Info"]["Vendor"]),
        .version = textOf(root["Version"]),
    };
}

} // namespace

ModuleInfo ModuleInfo::read(const QString& bundlePath)
{
    for (const char* file : {"/Contents/Resources/moduleinfo.json", "/Contents/moduleinfo.json"}) {
        // The first file that exists decides: if it is unreadable, the second is not tried.
        if (const QString path = bundlePath + file; Files::exists(path))
            return attempt([&] { return parse(Files::read(path, fileSizeLimit)); }).value_or(ModuleInfo());
    }
    return {};
}

} // namespace wexla
