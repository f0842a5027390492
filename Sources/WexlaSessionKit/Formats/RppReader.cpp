/*
 * Reads a REAPER project in one pass over its lines. `read` skips to the line that opens the root
 * block, then feeds a `Project` one line at a time until that block closes; a text that ends
 * sooner is refused. The `take` helpers shorten the view they are given, so the order of calls
 * decides which argument each returns. Names are slices of the input until `decoded` turns them
 * into strings.
 */
#include "WexlaSessionKit/Formats/RppReader.h"

#include "Support/Collections.h"
#include "Support/Text.h"
#include "WexlaSessionKit/Formats/ByteText.h"
#include "WexlaSessionKit/Formats/PluginTally.h"
#include "WexlaSessionKit/Formats/RppPluginLabel.h"
#include "WexlaSessionKit/Formats/SessionReadError.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace wexla::RppReader {
namespace {

using ByteText::decoded;

constexpr const char* document = "REAPER project";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Compared with the whole first word of a line, its "<" included, so a longer tag that merely
// begins with "<AU" does not match.
constexpr auto pluginTags = std::to_array<std::string_view>({"<VST", "<AU", "<CLAP"});
/// Formats that the inventory does not cover.
constexpr auto otherPluginTags = std::to_array<std::string_view>({"<LV2", "<DX"});

// The depth is the number of open blocks: 1 directly in the project, 2 directly in a track.
constexpr qsizetype rootDepth = 1;
constexpr qsizetype trackDepth = 2;

bool isBlank(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\r';
}

void skipBlanks(std::string_view& text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
}

/// Removes the text up to the next terminator, and that too, and returns the text.
std::string_view takeUntil(std::string_view& text, char terminator)
{
    // Without a terminator `find` gives npos and all the text is taken; the `min` below then keeps
    // the extra byte for the terminator from passing the end.
    const std::string_view taken = text.substr(0, text.find(terminator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

// Trimming the end also removes the carriage return of a Windows line ending, without which a
// closing line would not equal ">".
std::string_view takeLine(std::string_view& text)
{
    std::string_view line = takeUntil(text, '\n');
    while (!line.empty() && isBlank(line.back()))
        line.remove_suffix(1);
    skipBlanks(line);
    return line;
}

/// A word, or a text in whichever of the three quotes it does not contain.
std::string_view takeArgument(std::string_view& line)
{
    skipBlanks(line);
    // From `"Lead Vox" 1` the first call takes Lead Vox and the next takes 1. An unclosed quote
    // takes the rest of the line.
    for (const char quote : {'"', '\'', '`'}) {
        if (line.starts_with(quote)) {
            line.remove_prefix(1);
            return takeUntil(line, quote);
        }
    }
    return takeUntil(line, ' ');
}

/// The lines after the one that opens the root block.
std::string_view projectBody(std::string_view text)
{
    // Left in place, the mark would be part of the first word, and the opening tag would not be
    // recognised.
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    while (!text.empty()) {
        if (std::string_view line = takeLine(text); takeArgument(line) == "<REAPER_PROJECT")
            return text;
    }
    throw SessionReadError::foreign(document);
}

/// What has been learnt from the lines so far.
class Project {
public:
    bool isClosed() const { return m_depth < rootDepth; }

    // Depth decides what a line means: a "SAMPLERATE" or "NAME" line deeper down belongs to some
    // other block and is ignored. Whenever a "NAME" line is accepted, `openBlock` has already
    // added its track, so `back()` has an element.
    void read(std::string_view line)
    {
        if (line.starts_with('<'))
            openBlock(line);
        else if (line == ">")
            --m_depth;
        else if (m_depth == rootDepth && line.starts_with("SAMPLERATE "))
            readSampleRate(line);
        else if (m_depth == trackDepth && m_isInTrack && line.starts_with("NAME "))
            m_tracks.back().name = Text::nonEmpty(valueOf(line));
    }

    SessionParsedSession session() const
    {
        SessionParsedSession session = m_plugins.session();
        session.note = note();
        session.metadata = SessionMetadata{.sampleRate = m_sampleRate, .trackCount = std::ssize(m_tracks)};
        session.tracks = m_tracks;
        return session;
    }

private:
    // The first call drops the keyword, the second takes the value after it.
    static QString valueOf(std::string_view line)
    {
        takeArgument(line);
        return decoded(takeArgument(line));
    }

    void readSampleRate(std::string_view line)
    {
        // `toLongLong` gives 0 for text that is no whole number, so such a line leaves the rate as
        // it was.
        if (const qint64 rate = valueOf(line).toLongLong(); rate > 0)
            m_sampleRate = rate;
    }

    void openBlock(std::string_view line)
    {
        const std::string_view tag = takeArgument(line);
        // The flag changes only at depth 2, so it still holds when a block nested in the track has
        // closed, and any other block at depth 2 clears it.
        if (++m_depth == trackDepth)
            m_isInTrack = tag == "<TRACK";

        // The flag stays true inside a track's nested blocks, so the depth must be tested too.
        // Plug-in tags count at whatever depth they stand.
        if (m_depth == trackDepth && m_isInTrack)
            addTrack();
        else if (contains(pluginTags, tag))
            addPlugin(tag, line);
        else if (contains(otherPluginTags, tag))
            ++m_otherPlugins;
        else if (tag == "<JS")
            ++m_scripts;
    }

    void addTrack()
    {
        if (m_tracks.size() == mostSessionEntries)
            throw SessionReadError::overcrowded();
        m_tracks.emplace_back();
    }

    // `openBlock` has already taken the tag, so the label comes first here. The label must be
    // taken before the identifier, which is read for CLAP alone.
    void addPlugin(std::string_view tag, std::string_view arguments)
    {
        const auto label = RppPluginLabel::parse(takeArgument(arguments));
        const std::string_view identifier = tag == "<CLAP" ? takeArgument(arguments) : "";
        m_plugins.add({.vendor = decoded(label.vendor),
                       .name = decoded(label.name),
                       .bundleID = Text::nonEmpty(decoded(identifier))});
    }

    std::optional<QString> note() const
    {
        QStringList sentences;
        if (m_scripts > 0)
            sentences << QString::number(m_scripts) + " JS script effect(s) were not checked.";
        if (m_otherPlugins > 0)
            sentences << QString::number(m_otherPlugins) + " LV2 or DirectX effect(s) were not checked.";
        return Text::nonEmpty(sentences.join(u' '));
    }

    // Starts at 1 because `projectBody` has already consumed the line that opens the root.
    qsizetype m_depth = rootDepth;
    bool m_isInTrack = false;
    PluginTally m_plugins;
    std::vector<SessionTrack> m_tracks;
    std::optional<qint64> m_sampleRate;
    qint64 m_scripts = 0;
    qint64 m_otherPlugins = 0;
};

} // namespace

SessionParsedSession read(QByteArrayView bytes)
{
    std::string_view text = projectBody(ByteText::viewOf(bytes));
    Project project;
    while (!project.isClosed()) {
        // `takeLine` would return empty lines for ever once the text has run out, and the depth
        // would never fall. Whatever follows the closing line of the root is not read.
        if (text.empty())
            throw SessionReadError::cutOff(document);
        project.read(takeLine(text));
    }
    return project.session();
}

} // namespace wexla::RppReader
