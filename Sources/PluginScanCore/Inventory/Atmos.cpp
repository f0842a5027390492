/*
 * Derives immersive-audio roles from a plug-in's name and vendor, and converts role tags to and
 * from JSON. `atmosCategories` breaks the text into words and tests it against a fixed table of
 * rules, each with keywords and optional exclusions. The rules are independent, so one plug-in may
 * get several roles or none.
 */
#include "PluginScanCore/Inventory/Atmos.h"

#include "Support/Json.h"
#include "Support/Text.h"

namespace wexla {
namespace {

/// A single word must be a whole word of the text; a phrase may stand anywhere, spaced or not.
struct Keyword {
    // Text that compacting changes, such as "object panner", counts as a phrase; "binaural" stays
    // the same and counts as a word. `compact` must be declared before `isPhrase`, whose
    // initialiser reads it.
    Keyword(const char* text) : compact(Text::compact(text)), isPhrase(compact != text) {}

    QString compact;
    bool isPhrase;
};

struct AtmosRule {
    AtmosCategory category;
    std::vector<Keyword> keywords;
    std::vector<Keyword> exclusions;
};

// The rows follow the order of the enum, which gives the result its promised order.
const std::vector<AtmosRule>& atmosRules()
{
    using enum AtmosCategory;
    // clang-format off
    static const std::vector<AtmosRule> rules{
        {renderer, {"atmos renderer", "production suite", "dolby atmos production"}},
        {objectPanner, {"atmos music panner", "spat revolution", "spatializer", "object panner", "dearvr",
                        "dear reality", "sound particles", "spacecontrol", "3d pan", "ambeo", "spatial audio",
                        "spatial panner", "flux spat"}},
        {ambisonic, {"ambisonic", "ambix", "b-format", "bformat", "decoder hoa", "higher order", "sparta",
                     "harpex", "o1a", "o3a", "blue ripple"}},
        {binauralMonitor, {"binaural", "waves nx", "immerse", "headphone monitor", "abbey road studio 3"}},
        {upmix, {"upmix", "up-mix", "halo upmix", "penteo", "stereo to"}, {"mono upmix"}},
        {spatialReverb, {"spatial reverb", "immersive reverb", "3d reverb", "surround reverb",
                         "cinematic rooms", "seventh heaven", "exponential audio", "tai chi"}},
    };
    // clang-format on
    return rules;
}

} // namespace

std::vector<AtmosCategory> atmosCategories(const Plugin& plugin)
{
    const QStringList words = Text::words(plugin.name + ' ' + plugin.manufacturer.value_or(QString()));
    // Joining without blanks lets a phrase match however the name is spaced.
    const QString compact = words.join(QString());
    const auto hits = [&](const Keyword& keyword) {
        return keyword.isPhrase ? compact.contains(keyword.compact) : words.contains(keyword.compact);
    };

    std::vector<AtmosCategory> roles;
    for (const AtmosRule& rule : atmosRules()) {
        // One exclusion outweighs all keyword hits: "Mono Upmix" has the word "upmix", but also
        // contains "monoupmix", so the role is withheld.
        if (std::ranges::any_of(rule.keywords, hits) && std::ranges::none_of(rule.exclusions, hits))
            roles.push_back(rule.category);
    }
    return roles;
}

AtmosTag AtmosTag::fromJson(const JsonReader& json)
{
    return {
        .name = json["name"].as<QString>(),
        .manufacturer = json["manufacturer"].optional<QString>(),
        .format = json["format"].as<QString>(),
        .categories = json["categories"].as<QStringList>(),
    };
}

void AtmosTag::toJson(JsonWriter& json) const
{
    json.set("name", name);
    json.set("manufacturer", manufacturer);
    json.set("format", format);
    json.set("categories", categories);
}

} // namespace wexla
