/*
 * Builds the small labels for a plugin's format, architecture and demo state, and for the
 * freshness of the catalog. The functions keep no state: they pick a text and a tint and hand both
 * to the shared cell builders.
 */
#include "QuendrelApp/Appearance/Badges.h"

#include "QuendrelApp/Appearance/Cells/Cells.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {

Tint formatTint(PluginFormat format)
{
    switch (format) {
    case PluginFormat::aax:
        return Tint::purple;
    case PluginFormat::au:
        return Tint::blue;
    case PluginFormat::vst3:
        return Tint::teal;
    case PluginFormat::clap:
        return Tint::pink;
    // Leaves the switch for the gray below. Without a default label, a compiler can warn when a
    // new format has no case.
    case PluginFormat::vst2:
        break;
    }
    return Tint::gray;
}

Cell Cells::formatBadge(PluginFormat format)
{
    // The format's raw value is shown as it is, without localization.
    return badge(rawValue(format), formatTint(format));
}

Cell Cells::archBadge(const Plugin& plugin)
{
    switch (plugin.archClass()) {
    case ArchClass::universal:
        return badge(localized("Universal"), Tint::green);
    case ArchClass::arm64:
        return badge(localized("Apple Silicon"), Tint::green);
    case ArchClass::intelOnly:
        return badge(localized("⚠︎ Rosetta"), Tint::orange);
    case ArchClass::dead32Bit:
        return badge(localized("32-bit"), Tint::red);
    // An unknown architecture gets a plain dash in place of a badge.
    case ArchClass::unknown:
        break;
    }
    return text("—", {TextRole::body, Tint::tertiary});
}

Cell Cells::demoBadge()
{
    return badge(localized("DEMO"), Tint::orange);
}

Cell Cells::catalogFreshnessBadge(const CatalogHealth& health)
{
    struct Grade {
        CatalogFreshness freshness;
        const char* title;
        const char* symbol;
        Tint tint;
    };
    // The table holds only keys; the titles are translated on each call, when the label is built.
    static constexpr auto grades = std::to_array<Grade>({
        {CatalogFreshness::current, localizationKey("Current"), "checkmark.circle.fill", Tint::green},
        {CatalogFreshness::delayed, localizationKey("Delayed"), "clock.badge.exclamationmark", Tint::orange},
        {CatalogFreshness::stale, localizationKey("Stale"), "exclamationmark.triangle.fill", Tint::red},
        {CatalogFreshness::unavailable, localizationKey("Unavailable"), "questionmark.circle",
         Tint::secondary},
    });

    // The search result is dereferenced directly, so every `CatalogFreshness` value needs a row in
    // the table.
    const Grade& grade = *std::ranges::find(grades, health.freshness, &Grade::freshness);
    return labelled(grade.symbol, localized(grade.title), {TextRole::caption, grade.tint})
        .withHelp(localized(
            "Catalog status is based on when the catalog was generated, not when the file was downloaded."));
}

} // namespace wexla
