/*
 * Defines the plug-in table's columns and keeps the user's choice of hidden ones in the user
 * defaults. One constant table joins each column's widths, first visibility, sort key and the
 * function that makes its cell from a row. The stored list is read through that table, so ids that
 * it does not know are ignored, and each change writes the full list again.
 */
#include "QuendrelApp/Library/PluginColumns.h"

#include "Platform/UserDefaults.h"
#include "QuendrelApp/Appearance/Kit.h"

namespace wexla::PluginColumns {
namespace {

using enum ColumnSpec::Visibility;

constexpr auto hiddenColumnsKey = "wexlaHiddenColumns";
constexpr TextStyle detail{TextRole::callout, Tint::secondary};

Cell name(const PluginRow& row)
{
    return Cells::text(row.plugin.name, {TextRole::calloutMedium});
}

Cell demo(const PluginRow& row)
{
    return row.plugin.isDemo ? Cells::demoBadge() : Cell();
}

Cell lock(const PluginRow& row)
{
    if (!row.plugin.isProtected)
        return {};
    Cell symbol = Cells::symbol("lock.fill", Tint::secondary, textFont(TextRole::caption).pixelSize());
    symbol.text = localized("iLok / PACE protected");
    return symbol;
}

Cell vendor(const PluginRow& row)
{
    return Cells::text(row.vendorName, detail);
}

Cell version(const PluginRow& row)
{
    return Cells::text(row.plugin.version.value_or("—"), detail);
}

Cell format(const PluginRow& row)
{
    return Cells::formatBadge(row.plugin.format);
}

Cell size(const PluginRow& row)
{
    return Cells::text(row.plugin.formattedSize(), detail);
}

Cell arch(const PluginRow& row)
{
    return Cells::archBadge(row.plugin);
}

// The name has to stay first, as nameColumn is 0. The ids are what is stored, so changing one
// makes the user's choice for that column ineffective. An empty sort key marks a column without
// sorting, and the last entry replaces the header's title by a symbol.
constexpr auto columns = std::to_array<ColumnSpec>({
    {"name", localizationKey("Name"), 230, 160, always, name, SortKey::name},
    {"demo", localizationKey("Demo / trial"), 58, 58, hiddenAtFirst, demo, {}, "hourglass"},
    {"lock", localizationKey("iLok / PACE protected"), 38, 38, shownAtFirst, lock, {}, "lock.fill"},
    {"vendor", localizationKey("Vendor"), 140, 100, shownAtFirst, vendor, SortKey::vendor},
    {"version", localizationKey("Version"), 70, 60, shownAtFirst, version, SortKey::version},
    {"format", localizationKey("Format"), 66, 56, shownAtFirst, format, SortKey::format},
    {"size", localizationKey("Size"), 82, 72, hiddenAtFirst, size, SortKey::size},
    {"arch", localizationKey("Architecture"), 110, 90, hiddenAtFirst, arch, SortKey::arch},
});

} // namespace

std::span<const ColumnSpec> all()
{
    return columns;
}

// With nothing stored, the columns marked hiddenAtFirst are hidden: demo, size and arch. Once a
// list is stored it alone decides, and an empty one hides nothing. A column that is always visible
// is left out even if its id is stored.
QSet<QString> storedHiddenColumns()
{
    const std::optional<QStringList> stored = UserDefaults::standard().texts(hiddenColumnsKey);
    QSet<QString> hidden;
    for (const ColumnSpec& column : columns) {
        if (column.canHide() && (stored ? stored->contains(column.id) : column.visibility == hiddenAtFirst))
            hidden.insert(column.id);
    }
    return hidden;
}

void storeHidden(const QString& id, bool hidden)
{
    // Starts from the columns hidden now, defaults included, so the first change does not bring
    // the others back: hiding vendor with nothing stored writes arch, demo, size and vendor.
    // Taking the id out first keeps it from being listed twice.
    QStringList ids = storedHiddenColumns().subtract({id}).values();
    if (hidden)
        ids.append(id);
    // A QSet has no fixed order; sorting makes the same choice give the same stored value.
    ids.sort();
    UserDefaults::standard().set(hiddenColumnsKey, ids);
}

} // namespace wexla::PluginColumns
