/*
 * Builds the inventory's CSV text and shortens paths and names for output. csv takes each row
 * through path and csvLine, and csvLine runs csvField on each field; printedName stands apart from
 * that chain.
 */
#include "PluginScanCore/Exports/ExportSanitize.h"

#include "Support/Collections.h"
#include "Support/Text.h"

namespace wexla::ExportSanitize {
namespace {

constexpr QStringView formulaStarters = u"=+-@\t\r";
constexpr QStringView quotedCharacters = u",\"\n\r";
/// Two or three lines of a page: no real name comes near it.
constexpr qsizetype longestPrintedName = 256;
/// Room for that many characters of any script; of a letter under a pile of marks, some marks may go.
constexpr qsizetype unitsPerCharacter = 8;

QString csvField(QString field)
{
    // The apostrophe goes in before the quoting, so it lands inside the quotes: =A,B becomes
    // "'=A,B".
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
    // The added slash keeps a sibling out: with home /home/me, /home/me/x gives ~/x but /home/men
    // stays whole. A home of / leaves an empty folder, and nothing is shortened.
    const bool isInHome = !folder.isEmpty() && (path == folder || path.startsWith(folder + u'/'));
    return isInHome ? '~' + path.sliced(folder.size()) : path;
}

QString printedName(const QString& name)
{
    if (name.size() <= longestPrintedName)
        return name;
    // The first cut, at 2048 UTF-16 units, bounds the work of counting characters in a huge name.
    const QString shown = Text::prefix(name.left(longestPrintedName * unitsPerCharacter), longestPrintedName);
    return shown.size() < name.size() ? shown + u'…' : name;
}

QString csvLine(const QStringList& fields)
{
    return mapped<QStringList>(fields, csvField).join(u',') + u'\n';
}

QString csv(const std::vector<ExportRow>& rows, const QString& home)
{
    QString text = "name,vendor,version,format,sizeBytes,arch,protected,bundleID,path,vendorDisplay\n";
    for (const auto& [plugin, vendorDisplay] : rows) {
        // The fields follow the order of the header line above; an absent value leaves an empty
        // field.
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
