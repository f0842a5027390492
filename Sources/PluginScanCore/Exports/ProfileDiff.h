#pragma once

#include "PluginScanCore/Exports/SystemProfile.h"

namespace wexla {

/// How two machines differ, product by product and format by format. Each list is sorted by name.
struct ProfileDiff {
    struct MismatchRow {
        ProfileEntry mine;
        ProfileEntry theirs;

        static MismatchRow fromJson(const JsonReader& json);
        void toJson(JsonWriter& json) const;

        bool operator==(const MismatchRow&) const = default;
    };

    std::vector<ProfileEntry> missingHere;
    std::vector<ProfileEntry> missingThere;
    /// Both sides name a version, and the two texts differ.
    std::vector<MismatchRow> versionMismatch;

    static ProfileDiff diff(const SystemProfile& mine, const SystemProfile& theirs);

    static ProfileDiff fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const ProfileDiff&) const = default;
};

} // namespace wexla
