#include "PluginScanCore/Exports/ExportSanitize.h"

#include "Support/Collections.h"

namespace wexla::ExportSanitize {
namespace {

constexpr QStringView formulaStarters = u"=+-@\t\r";
constexpr QStringView quotedCharacters = u",\"\n\r";

QString csvField(QString field)
{
    if (!field.isEmpty() && formulaStarters.contains(field.front()))
        field.prepend(u'\'');
    if (std::ranges::none_of(quotedCharacters, [&](QChar special) { return field.contains(special); }))
        return field;
    return '"' + field.replace(u'"', "\"\"") + '"';
}

} // namespace

QString path(const QString& path, const QString& home)
{
    const QString folder = home.endsWith(u'/') ? home.chopped(1) : home;
    const bool isInHome = !folder.isEmpty() && (path == folder || path.startsWith(folder + u'/'));
    return isInHome ? '~' + path.sliced(folder.size()) : path;
}

QString csvLine(const QStringList& fields)
{
    return mapped<QStringList>(fields, csvField).join(u',') + u'\n';
}

QString csv(const std::vector<ExportRow>& rows, const QString& home)
{
    QString text = "name,vendor,version,format,sizeBytes,arch,protected,bundleID,path,vendorDisplay\n";
    for (const auto& [plugin, vendorDisplay] : rows) {
        text += csvLine({
            plugin.name,
            plugin.manufacturer.value_or(QString()),
            plugin.version.value_or(QString()),
            rawValue(plugin.format),
            plugin.sizeBytes ? QString::number(*plugin.sizeBytes) : QString(),
            rawValue(plugin.archClass()),
            plugin.isProtected ? "yes" : "no",
            plugin.bundleIdentifier.value_or(QString()),
            path(plugin.path, home),
            vendorDisplay,
        });
    }
    return text;
}

} // namespace wexla::ExportSanitize
