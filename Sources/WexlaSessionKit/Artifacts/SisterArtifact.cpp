/*
 * Converts artifacts to and from JSON, each nested type through its own pair of functions. The
 * variant alternative held by a payload decides the "kind" text on writing, and that text picks
 * the alternative again on reading. Ranges, lengths and the match between producer and payload are
 * not checked here but when the artifact store reads a file. Both directions must use the same
 * keys, or a written file cannot be read back.
 */
#include "WexlaSessionKit/Artifacts/SisterArtifact.h"

namespace wexla {
namespace {

// These two texts are part of the file format: after a change, payloads already written under the
// old text are refused as unknown.
constexpr QStringView pluginRequirementsKind = u"plugin_requirements";
constexpr QStringView materialCheckKind = u"material_check";

} // namespace

SisterPluginRequirement SisterPluginRequirement::fromJson(const JsonReader& json)
{
    return {.name = json["name"].as<QString>(),
            .vendor = json["vendor"].as<QString>(),
            .count = json["count"].as<qint64>()};
}

void SisterPluginRequirement::toJson(JsonWriter& json) const
{
    json.set("name", name);
    json.set("vendor", vendor);
    json.set("count", count);
}

SisterPayload SisterPayload::fromJson(const JsonReader& json)
{
    const auto kind = json["kind"].as<QString>();
    if (kind == pluginRequirementsKind)
        return {PluginRequirements{json["entries"].as<std::vector<SisterPluginRequirement>>()}};
    // Tested before any field of the check is read, so an unknown kind is reported as such.
    if (kind != materialCheckKind)
        throw JsonError("The payload is of an unknown kind.");

    return {MaterialCheck{.referencedWavTokens = json["referenced_wav_tokens"].as<qint64>(),
                          .matchedExact = json["matched_exact"].as<qint64>(),
                          .missingReferenced = json["missing_referenced"].as<qint64>(),
                          .folderWavsWithoutTokenMatch = json["folder_wavs_without_token_match"].as<qint64>(),
                          .audioFolderDigests = json["audio_folder_digests"].as<QStringList>()}};
}

void SisterPayload::toJson(JsonWriter& json) const
{
    if (const auto* requirements = std::get_if<PluginRequirements>(&content)) {
        json.set("kind", pluginRequirementsKind.toString());
        json.set("entries", requirements->entries);
        return;
    }

    // With two alternatives, what is not a requirements list must be a check. A third one would
    // make this `std::get` throw until it has a branch of its own.
    const auto& check = std::get<MaterialCheck>(content);
    json.set("kind", materialCheckKind.toString());
    json.set("referenced_wav_tokens", check.referencedWavTokens);
    json.set("matched_exact", check.matchedExact);
    json.set("missing_referenced", check.missingReferenced);
    json.set("folder_wavs_without_token_match", check.folderWavsWithoutTokenMatch);
    json.set("audio_folder_digests", check.audioFolderDigests);
}

SisterArtifact SisterArtifact::fromJson(const JsonReader& json)
{
    return {.schemaVersion = json["schema_version"].as<qint64>(),
            .producer = json["producer"].as<SisterProducer>(),
            .sourceDigestSHA256 = json["source_digest_sha256"].as<QString>(),
            .sourceByteCount = json["source_byte_count"].as<qint64>(),
            .payload = json["payload"].as<SisterPayload>()};
}

void SisterArtifact::toJson(JsonWriter& json) const
{
    json.set("schema_version", schemaVersion);
    json.set("producer", producer);
    json.set("source_digest_sha256", sourceDigestSHA256);
    json.set("source_byte_count", sourceByteCount);
    json.set("payload", payload);
}

} // namespace wexla
