#pragma once

#include "Support/Json.h"

#include <variant>
#include <vector>

namespace wexla {

enum class SisterProducer { scan, prep };

constexpr auto enumCases(SisterProducer)
{
    return std::to_array<EnumCase<SisterProducer>>({
        {SisterProducer::scan, "scan"},
        {SisterProducer::prep, "prep"},
    });
}

struct SisterPluginRequirement {
    QString name;
    QString vendor;
    /// Its instances in the session.
    qint64 count = 0;

    static SisterPluginRequirement fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;
    bool operator==(const SisterPluginRequirement&) const = default;
};

struct SisterPayload {
    /// From `SisterProducer::scan`.
    struct PluginRequirements {
        std::vector<SisterPluginRequirement> entries;

        bool operator==(const PluginRequirements&) const = default;
    };

    /// From `SisterProducer::prep`: how the session's references matched its audio folder.
    struct MaterialCheck {
        qint64 referencedWavTokens = 0;
        qint64 matchedExact = 0;
        qint64 missingReferenced = 0;
        qint64 folderWavsWithoutTokenMatch = 0;
        QStringList audioFolderDigests;

        bool operator==(const MaterialCheck&) const = default;
    };

    std::variant<PluginRequirements, MaterialCheck> content;

    static SisterPayload fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;
    bool operator==(const SisterPayload&) const = default;
};

/// What one application of the family found out about one session file, for the others to read.
struct SisterArtifact {
    static constexpr qint64 currentSchemaVersion = 1;
    static constexpr qint64 maxFileBytes = 1'048'576;
    static constexpr qsizetype maxEntries = 4096;
    static constexpr qsizetype maxStringLength = 512;

    qint64 schemaVersion = currentSchemaVersion;
    SisterProducer producer = SisterProducer::scan;
    /// Of the session file, in lower-case hexadecimal.
    QString sourceDigestSHA256;
    qint64 sourceByteCount = 0;
    SisterPayload payload;

    static SisterArtifact fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;
    bool operator==(const SisterArtifact&) const = default;
};

} // namespace wexla
