#include "QuendrelApp/Library/ContentTitles.h"

#include "WexlaLocalizationKit/Localized.h"

namespace wexla {
namespace {

enum class Shows { list, screen };

struct Route {
    Filter::Kind kind;
    Shows shows;
    const char* title;
};

constexpr auto routes = std::to_array<Route>({
    {Filter::all, Shows::list, localizationKey("All Plugins")},
    {Filter::format, Shows::list, nullptr},
    {Filter::namedList, Shows::list, localizationKey("All Plugins")},
    {Filter::starred, Shows::list, localizationKey("Starred")},
    {Filter::intelOnly, Shows::list, localizationKey("Intel-only")},
    {Filter::iLok, Shows::list, localizationKey("iLok / PACE")},
    {Filter::duplicates, Shows::list, localizationKey("Duplicates")},
    {Filter::immersive, Shows::list, localizationKey("Immersive / Atmos")},
    {Filter::demosTrials, Shows::list, localizationKey("Demos & Trials")},
    {Filter::installedLongAgo, Shows::list, localizationKey("Installed 2+ years")},
    {Filter::updateAvailable, Shows::screen, localizationKey("Updates")},
    {Filter::licenses, Shows::screen, localizationKey("License vault")},
    {Filter::unused, Shows::screen, localizationKey("Unused")},
    {Filter::downloads, Shows::screen, localizationKey("Downloads")},
    {Filter::hiddenVendors, Shows::screen, localizationKey("Hidden")},
    {Filter::profileCompare, Shows::screen, localizationKey("Compare Machines")},
    {Filter::vault, Shows::screen, localizationKey("Vault")},
    {Filter::sessionCompare, Shows::screen, localizationKey("Session Check")},
    {Filter::insights, Shows::screen, localizationKey("Insights")},
});

const Route& routeOf(const Filter& filter)
{
    return *std::ranges::find(routes, filter.kind(), &Route::kind);
}

QString librarySubtitle(const ScanModel& model)
{
    const qsizetype shown = std::ssize(model.displayedRows());
    const qsizetype total = model.visiblePluginCount();
    return localized("%@ · %lld Intel-only · %lld iLok",
                     shown == total ? localized("%lld plugins", shown)
                                    : localized("%lld of %lld", shown, total),
                     model.intelOnlyCount(), model.iLokCount());
}

QString counted(qsizetype count, const char* format, const QString& none)
{
    return count > 0 ? localized(format, count) : none;
}

} // namespace

bool isListFilter(const Filter& filter)
{
    return routeOf(filter).shows == Shows::list;
}

QString contentTitle(const ScanModel& model, const Filter& filter)
{
    if (filter.kind() == Filter::format)
        return rawValue(filter.pluginFormat());
    if (const auto list = model.namedList(filter.listID()))
        return list->name;
    return localized(routeOf(filter).title);
}

QString contentSubtitle(const ScanModel& model, const Filter& filter)
{
    switch (filter.kind()) {
    case Filter::updateAvailable:
        return model.updateStatusText();
    case Filter::licenses:
        return counted(model.visibleILokLicenses().size(), localizationKey("%lld product(s) licensed"),
                       localized("No licenses imported yet"));
    case Filter::unused:
        if (const auto unreadable = model.unreadableUnused())
            return unreadable->title;
        return counted(std::ssize(model.unused()), localizationKey("%lld soft-uninstalled"),
                       localized("Nothing quarantined"));
    case Filter::downloads:
        return counted(std::ssize(model.downloadsItems()), localizationKey("%lld installer(s)"),
                       localized("No installers found"));
    case Filter::hiddenVendors:
        return counted(model.hiddenVendors().size() + model.hiddenProducts().size(),
                       localizationKey("%lld hidden"), localized("Nothing hidden"));
    case Filter::vault:
        return localized("%lld item(s)", std::ssize(model.vaultItems()));
    case Filter::insights:
        return localized("Charts of types, formats, and usage");
    default:
        return isListFilter(filter) ? librarySubtitle(model) : QString();
    }
}

} // namespace wexla
