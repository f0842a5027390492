#pragma once

#include "Support/Hashing.h"
#include "Support/Json.h"

#include <array>
#include <optional>
#include <vector>

namespace wexla {

/// Which of a session's plug-ins are on this machine, which are covered another way, and which must be
/// installed before the session opens cleanly.
struct MatchReport {
    struct Entry {
        QString name;
        QString vendor;
        /// Its instances in the session.
        qint64 count = 0;
        /// The key of a tier. An entry with any other status is kept, but shown in no tier.
        QString status;
        std::optional<QString> detail;
        /// The name of an installed alternative.
        std::optional<QString> suggestion;

        static Entry fromJson(const JsonReader& json);
        void toJson(JsonWriter& json) const;
        bool operator==(const Entry&) const = default;
    };

    struct SessionMetadata {
        std::optional<qint64> sampleRate;
        std::optional<qint64> bitDepth;
        std::optional<double> lengthSeconds;
        std::optional<QString> startTimecode;
        std::optional<QString> frameRate;
        std::optional<qint64> trackCount;

        static SessionMetadata fromJson(const JsonReader& json);
        void toJson(JsonWriter& json) const;
        bool operator==(const SessionMetadata&) const = default;
        friend size_t qHash(const SessionMetadata& metadata, size_t seed = 0)
        {
            return qHashFields(seed, metadata.sampleRate, metadata.bitDepth, metadata.lengthSeconds,
                               metadata.startTimecode, metadata.frameRate, metadata.trackCount);
        }
    };

    struct SessionTrack {
        std::optional<QString> name;
        std::optional<QString> kind;
        std::optional<QString> channelFormat;
        /// Hexadecimal, or whatever the session stored.
        std::optional<QString> color;

        static SessionTrack fromJson(const JsonReader& json);
        void toJson(JsonWriter& json) const;
        bool operator==(const SessionTrack&) const = default;
        friend size_t qHash(const SessionTrack& track, size_t seed = 0)
        {
            return qHashFields(seed, track.name, track.kind, track.channelFormat, track.color);
        }
    };

    enum class ReportLanguage { en, zhHant, zhHans, ja, ko };

    struct Tier {
        const char* key;
        const char* label;
    };

    /// In the order of the page's sections, bar and legend.
    static constexpr auto tiers = std::to_array<Tier>({
        {"installed", "✅ Installed"},
        {"wavesShell", "🐚 Via Waves shell"},
        {"nameMatch", "≈ Name-matched (confirm)"},
        {"builtin", "🎛️ Built-in (comes with the DAW)"},
        {"differentVersion", "〜 Different version"},
        {"missing", "❌ Not installed"},
    });

    QString session;
    QString sessionFormat;
    qint64 uniquePlugins = 0;
    qint64 totalInstances = 0;
    qint64 installedScanned = 0;
    /// A caveat about the session's format.
    std::optional<QString> note;
    std::vector<Entry> entries;
    std::optional<SessionMetadata> metadata;
    /// Nothing when the format gives no track list; empty when the session has no tracks.
    std::optional<std::vector<SessionTrack>> tracks;

    /// The number of entries with exactly that status.
    qint64 count(const QString& status) const;

    /// Pretty-printed with sorted keys; "{}" for a report that JSON cannot express.
    QString json() const;
    /// One page without scripts or external resources, in the viewer's light or dark appearance.
    QString html(ReportLanguage language) const;

    static MatchReport fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;
    bool operator==(const MatchReport&) const = default;
};

constexpr auto enumCases(MatchReport::ReportLanguage)
{
    using enum MatchReport::ReportLanguage;
    return std::to_array<EnumCase<MatchReport::ReportLanguage>>({
        {en, "en"},
        {zhHant, "zh-Hant"},
        {zhHans, "zh-Hans"},
        {ja, "ja"},
        {ko, "ko"},
    });
}

} // namespace wexla
