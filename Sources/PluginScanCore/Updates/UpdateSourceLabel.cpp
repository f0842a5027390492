/*
 * Packs the origin of a version into one string and takes it apart again. The prefixes tell the
 * kinds apart, so writers and readers must share them; a label with neither prefix is taken for a
 * vendor's host elsewhere.
 */
#include "PluginScanCore/Updates/UpdateSourceLabel.h"

namespace wexla::UpdateSourceLabel {
namespace {

constexpr auto catalogPrefix = "catalog|";
constexpr auto localInstallerPrefix = "Downloads/";

} // namespace

QString catalog(CatalogFreshness grade, Date checkedAt)
{
    return catalogPrefix + rawValue(grade) + '|' + checkedAt.iso8601();
}

QString localInstaller(const QString& fileName)
{
    return localInstallerPrefix + fileName;
}

bool isCatalog(const std::optional<QString>& label)
{
    return label && label->startsWith(catalogPrefix);
}

bool isLocalInstaller(const std::optional<QString>& label)
{
    return label && label->startsWith(localInstallerPrefix);
}

std::optional<QString> catalogGrade(const std::optional<QString>& label)
{
    // Splitting at "|" gives the prefix as field 0, the grade as 1 and the time as 2.
    return isCatalog(label) ? std::optional(label->section(u'|', 1, 1)) : std::nullopt;
}

std::optional<Date> catalogCheckedAt(const std::optional<QString>& label)
{
    return isCatalog(label) ? Date::fromIso8601(label->section(u'|', 2, 2)) : std::nullopt;
}

} // namespace wexla::UpdateSourceLabel
