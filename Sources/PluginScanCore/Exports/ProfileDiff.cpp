/*
 * Compares two system profiles by product and format. diff indexes each one under a joined key,
 * walks both maps to pick out entries found on one side only and pairs whose versions differ, and
 * then orders each list. The JSON functions write and read back the same three lists.
 */
#include "PluginScanCore/Exports/ProfileDiff.h"

#include "Support/Collections.h"
#include "Support/Json.h"

#include <map>

namespace wexla {
namespace {

/// Of several entries for one product and format, the first counts.
std::map<QString, ProfileEntry> indexed(const SystemProfile& profile)
{
    std::map<QString, ProfileEntry> index;
    // try_emplace leaves an existing key alone, which is what makes the first entry count.
    for (const ProfileEntry& entry : profile.entries)
        index.try_emplace(Text::composed(entry.productKey + '|' + entry.format), entry);
    return index;
}

template <class Row, class EntryOf = std::identity>
void sortByNameThenFormat(std::vector<Row>& rows, EntryOf entryOf = {})
{
    const auto format = [&](const Row& row) { return std::invoke(entryOf, row).format; };
    const auto name = [&](const Row& row) { return Text::lowercased(std::invoke(entryOf, row).name); };
    // Format is sorted first and name last, so name leads; format decides among equal names only
    // as long as sortByKey keeps equal rows in their order.
    sortByKey(rows, format, Text::less);
    sortByKey(rows, name, Text::less);
}

bool differInVersion(const ProfileEntry& a, const ProfileEntry& b)
{
    // An unknown version on either side is no mismatch, so such a pair appears in no list.
    return a.version && b.version && !Text::equal(*a.version, *b.version);
}

} // namespace

ProfileDiff ProfileDiff::diff(const SystemProfile& mine, const SystemProfile& theirs)
{
    const auto here = indexed(mine);
    const auto there = indexed(theirs);

    ProfileDiff result;
    for (const auto& [key, entry] : there) {
        if (!here.contains(key))
            result.missingHere.push_back(entry);
        else if (differInVersion(here.at(key), entry))
            result.versionMismatch.push_back({here.at(key), entry});
    }
    for (const auto& [key, entry] : here) {
        if (!there.contains(key))
            result.missingThere.push_back(entry);
    }

    sortByNameThenFormat(result.missingHere);
    sortByNameThenFormat(result.missingThere);
    // Each pair is placed by the name and format of its entry from mine.
    sortByNameThenFormat(result.versionMismatch, &MismatchRow::mine);
    return result;
}

ProfileDiff::MismatchRow ProfileDiff::MismatchRow::fromJson(const JsonReader& json)
{
    return {json["mine"].as<ProfileEntry>(), json["theirs"].as<ProfileEntry>()};
}

void ProfileDiff::MismatchRow::toJson(JsonWriter& json) const
{
    json.set("mine", mine);
    json.set("theirs", theirs);
}

ProfileDiff ProfileDiff::fromJson(const JsonReader& json)
{
    // valueOr supplies an empty list as the fallback, while the two entries of a MismatchRow are
    // read without one.
    return {
        .missingHere = json["missingHere"].valueOr<std::vector<ProfileEntry>>(),
        .missingThere = json["missingThere"].valueOr<std::vector<ProfileEntry>>(),
        .versionMismatch = json["versionMismatch"].valueOr<std::vector<MismatchRow>>(),
    };
}

void ProfileDiff::toJson(JsonWriter& json) const
{
    json.set("missingHere", missingHere);
    json.set("missingThere", missingThere);
    json.set("versionMismatch", versionMismatch);
}

} // namespace wexla
