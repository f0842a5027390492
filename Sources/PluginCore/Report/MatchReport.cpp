/*
 * Turns a match report into JSON text and back, and counts its entries by status. Each nested type
 * reads and writes its own fields, while the report's own pair passes entries, metadata and tracks
 * on as values of those types. A field has to stand under the same key in both fromJson and toJson
 * of its type, or it is lost on a round trip.
 */
#include "PluginCore/Report/MatchReport.h"

#include <algorithm>
#include <cmath>

namespace wexla {

// Counts entries, not instances: an entry whose count is 5 adds 1. The comparison is
// case-sensitive, and each call scans the whole list, so an empty list gives 0.
qint64 MatchReport::count(const QString& status) const
{
    return std::ranges::count(entries, status, &Entry::status);
}

// A missing length is taken as 0, which is finite, so only a stored NaN or infinity leads to "{}".
// The length is the report's only floating-point field; another one would need the same check.
QString MatchReport::json() const
{
    // Qt would write such a number as null, which reads back as a different report.
    if (metadata && !std::isfinite(metadata->lengthSeconds.value_or(0)))
        return "{}";
    return QString::fromUtf8(Json::encode(*this, JsonLayout::pretty));
}

MatchReport::Entry MatchReport::Entry::fromJson(const JsonReader& json)
{
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // field moved in the header has to move here too.
    return {.name = json["name"].as<QString>(),
            .vendor = json["vendor"].as<QString>(),
            .count = json["count"].as<qint64>(),
            .status = json["status"].as<QString>(),
            .detail = json["detail"].optional<QString>(),
            .suggestion = json["suggestion"].optional<QString>()};
}

void MatchReport::Entry::toJson(JsonWriter& json) const
{
    json.set("name", name);
    json.set("vendor", vendor);
    json.set("count", count);
    json.set("status", status);
    json.set("detail", detail);
    json.set("suggestion", suggestion);
}

MatchReport::SessionMetadata MatchReport::SessionMetadata::fromJson(const JsonReader& json)
{
    return {.sampleRate = json["sampleRate"].optional<qint64>(),
            .bitDepth = json["bitDepth"].optional<qint64>(),
            .lengthSeconds = json["lengthSeconds"].optional<double>(),
            .startTimecode = json["startTimecode"].optional<QString>(),
            .frameRate = json["frameRate"].optional<QString>(),
            .trackCount = json["trackCount"].optional<qint64>()};
}

void MatchReport::SessionMetadata::toJson(JsonWriter& json) const
{
    json.set("sampleRate", sampleRate);
    json.set("bitDepth", bitDepth);
    json.set("lengthSeconds", lengthSeconds);
    json.set("startTimecode", startTimecode);
    json.set("frameRate", frameRate);
    json.set("trackCount", trackCount);
}

MatchReport::SessionTrack MatchReport::SessionTrack::fromJson(const JsonReader& json)
{
    return {.name = json["name"].optional<QString>(),
            .kind = json["kind"].optional<QString>(),
            .channelFormat = json["channelFormat"].optional<QString>(),
            .color = json["color"].optional<QString>()};
}

void MatchReport::SessionTrack::toJson(JsonWriter& json) const
{
    json.set("name", name);
    json.set("kind", kind);
    json.set("channelFormat", channelFormat);
    json.set("color", color);
}

MatchReport MatchReport::fromJson(const JsonReader& json)
{
    // The track list is read as an optional because an absent list and an empty one give different
    // texts on the page.
    return {.session = json["session"].as<QString>(),
            .sessionFormat = json["sessionFormat"].as<QString>(),
            .uniquePlugins = json["uniquePlugins"].as<qint64>(),
            .totalInstances = json["totalInstances"].as<qint64>(),
            .installedScanned = json["installedScanned"].as<qint64>(),
            .note = json["note"].optional<QString>(),
            .entries = json["entries"].as<std::vector<Entry>>(),
            .metadata = json["metadata"].optional<SessionMetadata>(),
            .tracks = json["tracks"].optional<std::vector<SessionTrack>>()};
}

void MatchReport::toJson(JsonWriter& json) const
{
    json.set("session", session);
    json.set("sessionFormat", sessionFormat);
    json.set("uniquePlugins", uniquePlugins);
    json.set("totalInstances", totalInstances);
    json.set("installedScanned", installedScanned);
    json.set("note", note);
    json.set("entries", entries);
    json.set("metadata", metadata);
    json.set("tracks", tracks);
}

} // namespace wexla
