/*
 * Loads classes of interchangeable plug-ins from JSON and finds the companions of a given one.
 * Construction indexes the members by the key of their vendor and product, and a lookup goes
 * through that same key, so different spellings that share a key count as one plug-in.
 */
#include "PluginCore/Equivalence.h"

#include "Platform/Locations.h"
#include "PluginCore/PluginIdentity.h"
#include "Support/Collections.h"
#include "Support/Environment.h"
#include "Support/Files.h"
#include "Support/Json.h"

namespace wexla {
namespace {

QString keyOf(const EquivalenceTable::Member& member)
{
    return ProductRef::of(member.vendor, member.name).key();
}

QString defaultPath()
{
    return environmentValue("BRENHOLT_EQUIV")
        .value_or(Locations::inHome("Library/Application Support/Brenholt/equivalence.json"));
}

} // namespace

EquivalenceTable::Member EquivalenceTable::Member::fromJson(const JsonReader& json)
{
    return {.vendor = json["vendor"].as<QString>(), .name = json["name"].as<QString>()};
}

void EquivalenceTable::Member::toJson(JsonWriter& json) const
{
    json.set("vendor", vendor);
    json.set("name", name);
}

EquivalenceTable::EquivalenceTable(const std::vector<Class>& classes)
    : m_classes(filtered(classes, [](const Class& members) { return members.size() >= 2; }))
{
    for (std::size_t position = 0; position < m_classes.size(); ++position) {
        // Positions count the classes that passed the filter, not those handed in. A later insert
        // replaces an earlier one, so a plug-in in classes 0 and 2 points to 2.
        for (const Member& member : m_classes[position])
            m_classOfKey.insert(keyOf(member), position);
    }
}

EquivalenceTable EquivalenceTable::load(const std::optional<QString>& path)
{
    // Reading and decoding share one attempt, so a failure of either ends in the empty table.
    const auto classes =
        attempt([&] { return Json::decode<std::vector<Class>>(Files::read(path.value_or(defaultPath()))); });
    return classes ? EquivalenceTable(*classes) : EquivalenceTable();
}

std::vector<EquivalenceTable::Member> EquivalenceTable::peers(const QString& vendor,
                                                              const QString& name) const
{
    const QString key = keyOf({vendor, name});
    const auto position = lookUp(m_classOfKey, key);
    if (!position)
        return {};
    // Compared by key and not by spelling, so the plug-in is also left out where the table lists
    // it under an alias: an entry by "uaudio" goes when the same product by "universalaudio" is
    // asked for.
    return filtered(m_classes[*position], [&](const Member& member) { return keyOf(member) != key; });
}

} // namespace wexla
