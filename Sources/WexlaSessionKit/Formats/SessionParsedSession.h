#pragma once

#include "Support/RawValue.h"

#include <QString>

#include <optional>
#include <vector>

namespace wexla {

struct SessionParsedPlugin {
    /// Empty when the format records none.
    QString vendor;
    QString name;
    /// Its instances in the session.
    qint64 count = 1;
    std::optional<QString> bundleID;

    bool operator==(const SessionParsedPlugin&) const = default;
};

struct SessionMetadata {
    std::optional<qint64> sampleRate;
    std::optional<qint64> bitDepth;
    std::optional<double> lengthSeconds;
    std::optional<QString> startTimecode;
    std::optional<QString> frameRate;
    std::optional<qint64> trackCount;

    bool operator==(const SessionMetadata&) const = default;
};

struct SessionTrack {
    enum class Kind { audio, aux, master, midi, instrument, folder, unknown };
    enum class ChannelFormat { mono, stereo, surround, unknown };

    std::optional<QString> name;
    std::optional<Kind> kind;
    std::optional<ChannelFormat> channelFormat;
    std::optional<QString> color;

    bool operator==(const SessionTrack&) const = default;
};

constexpr auto enumCases(SessionTrack::Kind)
{
    using enum SessionTrack::Kind;
    return std::to_array<EnumCase<SessionTrack::Kind>>({
        {audio, "audio"},
        {aux, "aux"},
        {master, "master"},
        {midi, "midi"},
        {instrument, "instrument"},
        {folder, "folder"},
        {unknown, "unknown"},
    });
}

constexpr auto enumCases(SessionTrack::ChannelFormat)
{
    using enum SessionTrack::ChannelFormat;
    return std::to_array<EnumCase<SessionTrack::ChannelFormat>>({
        {mono, "mono"},
        {stereo, "stereo"},
        {surround, "surround"},
        {unknown, "unknown"},
    });
}

struct SessionParsedSession {
    /// "Cubase (.cpr)". `SessionParser` fills it in, since one reader may serve several extensions.
    QString formatLabel;
    /// In order of first appearance.
    std::vector<SessionParsedPlugin> plugins;
    qint64 totalInstances = 0;
    /// What the list may lack. Without a note, an empty list means that the session uses no plug-ins.
    std::optional<QString> note;
    std::optional<SessionMetadata> metadata;
    /// Nothing when the format gives no track list.
    std::optional<std::vector<SessionTrack>> tracks;

    bool operator==(const SessionParsedSession&) const = default;
};

} // namespace wexla
