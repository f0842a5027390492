/*
 * Turns the plug-ins of one scan into a sorted, counted inventory and answers questions about it.
 * The constructor fixes the order of `plugins`, and the const methods build their reports from
 * that list afresh on each call, with nothing cached. The category reports all go through
 * `classify`, whose result runs parallel to `plugins`. The JSON functions carry the stored fields
 * over as they are.
 */
#include "PluginScanCore/Inventory/ScanResult.h"

#include "PluginScanCore/Inventory/Classification.h"
#include "Support/Collections.h"
#include "Support/Json.h"
#include "Support/Parallel.h"
#include "Support/Paths.h"
#include "Support/Text.h"

namespace wexla {
namespace {

template <class Named>
void sortByLowercasedName(std::vector<Named>& items)
{
    sortByKey(
        items, [](const Named& item) { return Text::lowercased(item.name); }, Text::less);
}

} // namespace

DuplicateGroup DuplicateGroup::fromJson(const JsonReader& json)
{
    return {json["format"].as<QString>(), json["name"].as<QString>(), json["paths"].as<QStringList>()};
}

void DuplicateGroup::toJson(JsonWriter& json) const
{
    json.set("format", format);
    json.set("name", name);
    json.set("paths", paths);
}

// `total` is declared before `plugins` and so is initialized first; it has to read the size before
// the vector is moved away.
ScanResult::ScanResult(std::vector<Plugin> unsorted)
    : total(std::ssize(unsorted)), plugins(std::move(unsorted))
{
    sortByLowercasedName(plugins);
    // The second sort relies on `sortByKey` leaving equal keys in place: that is what keeps the
    // names in order within each format.
    sortByKey(plugins, [](const Plugin& plugin) { return rawValue(plugin.format); });
    for (const Plugin& plugin : plugins)
        ++countsByFormat[rawValue(plugin.format)];
}

std::vector<DuplicateGroup> ScanResult::duplicates() const
{
    std::map<QString, DuplicateGroup> groupsByKey;
    for (const Plugin& plugin : plugins) {
        if (plugin.path.isEmpty())
            continue;
        const DuplicateGroup first{rawValue(plugin.format), Paths::lastComponent(plugin.path), {}};
        // Names that differ only in case or Unicode composition meet in one group: "Comp.vst3" and
        // "comp.vst3" both give "VST3|comp.vst3". The group keeps the spelling met first.
        const QString key = first.format + '|' + Text::composed(Text::lowercased(first.name));
        groupsByKey.try_emplace(key, first).first->second.paths.append(plugin.path);
    }

    std::vector<DuplicateGroup> groups;
    // A group with a single path is dropped too, as its count of 1 equals its size. Paths A, A, B
    // give 2 against 3, so that group stays, with all three paths.
    for (auto& [key, group] : groupsByKey) {
        // The components of one Audio Unit bundle share a path and duplicate nothing.
        if (group.paths.count(group.paths.first()) == group.paths.size())
            continue;
        group.paths = Text::sorted(group.paths);
        groups.push_back(std::move(group));
    }
    sortByLowercasedName(groups);
    return groups;
}

QMap<ArchClass, qsizetype> ScanResult::archBreakdown() const
{
    QMap<ArchClass, qsizetype> counts;
    for (const Plugin& plugin : plugins)
        ++counts[plugin.archClass()];
    return counts;
}

std::vector<Plugin> ScanResult::intelOnly() const
{
    auto result =
        filtered(plugins, [](const Plugin& plugin) { return plugin.archClass() == ArchClass::intelOnly; });
    sortByLowercasedName(result);
    return result;
}

std::vector<PluginCategory> ScanResult::classify(const CategoryOverrides& overrides) const
{
    // The qualified name is needed because the member function hides the free `classify`.
    return mappedInParallel(plugins,
                            [&](const Plugin& plugin) { return wexla::classify(plugin, overrides); });
}

std::vector<Plugin> ScanResult::unclassifiedPlugins(const CategoryOverrides& overrides) const
{
    const std::vector<PluginCategory> categories = classify(overrides);

    std::vector<Plugin> result;
    for (std::size_t index = 0; index < plugins.size(); ++index) {
        // Both vectors share one order, so the same index means the same plug-in.
        if (categories[index] == PluginCategory::unknown)
            result.push_back(plugins[index]);
    }
    return result;
}

QMap<PluginCategory, qsizetype> ScanResult::categoryBreakdown(const CategoryOverrides& overrides) const
{
    QMap<PluginCategory, qsizetype> counts;
    for (const PluginCategory category : classify(overrides))
        ++counts[category];
    return counts;
}

std::vector<AtmosTag> ScanResult::atmosTags() const
{
    std::vector<AtmosTag> tags;
    for (const Plugin& plugin : plugins) {
        const auto roles = mapped<QStringList>(atmosCategories(plugin), rawValue<AtmosCategory>);
        if (!roles.isEmpty())
            tags.push_back({plugin.name, plugin.manufacturer, rawValue(plugin.format), roles});
    }
    sortByLowercasedName(tags);
    // `first()` needs a role in the list; plug-ins without one were left out above.
    sortByKey(tags, [](const AtmosTag& tag) { return tag.categories.first(); });
    return tags;
}

ScanResult ScanResult::fromJson(const JsonReader& json)
{
    // Starts from the default constructor, so nothing is sorted or counted again and the stored
    // values return unchanged.
    ScanResult result;
    result.total = json["total"].as<qsizetype>();
    result.countsByFormat = json["countsByFormat"].as<QMap<QString, qsizetype>>();
    result.plugins = json["plugins"].as<std::vector<Plugin>>();
    return result;
}

void ScanResult::toJson(JsonWriter& json) const
{
    json.set("total", total);
    json.set("countsByFormat", countsByFormat);
    json.set("plugins", plugins);
}

} // namespace wexla
