/*
 * Walks the chunks of a project and tallies the plug-ins found in channel strip slots. Once the
 * signature matches, `takeBody` cuts the file's body and then chunk after chunk off the front of a
 * view, until that view is empty. A slot that names no plug-in of interest is passed over, but a
 * size that overruns the bytes fails the whole read.
 */
#include "WexlaSessionKit/Formats/LogicReader.h"

#include "Support/Collections.h"
#include "WexlaSessionKit/Formats/ByteText.h"
#include "WexlaSessionKit/Formats/PluginTally.h"
#include "WexlaSessionKit/Formats/SessionReadError.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace wexla::LogicReader {
namespace {

constexpr const char* document = "Logic project";
constexpr std::string_view signature = "\x23\x47\xC0\xAB";

// The file and each chunk in it have a header that ends in the size of what it heads.
constexpr std::size_t fileHeaderSize = 24;
constexpr std::size_t chunkHeaderSize = 36;

// The chunk of a channel strip's slot.
constexpr std::string_view slotTag = "UCuA";
constexpr std::size_t slotKindOffset = 4;
constexpr std::size_t nameOffset = 120;
constexpr std::size_t nameSize = 12;
constexpr std::size_t makerOffset = 132;
constexpr std::size_t makerSize = 4;
// Covers the fields that `pluginIn` reads, the last of which ends at byte 136, so its slices are
// full length.
constexpr std::size_t smallestPluginSlot = 144;

enum class SlotKind : quint16 { instrumentOrEffect = 1, midiEffect = 2 };

constexpr auto ownMakerCodes = std::to_array<std::string_view>({"GAME", "MELC"});
/// In every project, not the user's choice.
constexpr QStringView metronome = u"Klopfgeist";

/// Takes a header and the body that it announces off the front, and returns the body.
std::string_view takeBody(std::string_view& rest, std::size_t headerSize)
{
    if (rest.size() < headerSize)
        throw SessionReadError::cutOff(document);
    // The size is the header's last 8 bytes: at 16 in the file's header and at 28 in a chunk's.
    const auto size = qFromLittleEndian<quint64>(rest.data() + headerSize - sizeof(quint64));
    // Subtracts instead of adding, since a huge stored size could wrap `headerSize + size` and
    // pass the test.
    if (rest.size() - headerSize < size)
        throw SessionReadError::cutOff(document);

    const std::string_view body = rest.substr(headerSize, size);
    // Moves on by at least the header, so chunks with empty bodies cannot stall the loop in
    // `read`.
    rest.remove_prefix(headerSize + size);
    return body;
}

std::optional<SessionParsedPlugin> pluginIn(std::string_view slot)
{
    if (slot.size() < smallestPluginSlot)
        return std::nullopt;
    const SlotKind kind{qFromLittleEndian<quint16>(slot.data() + slotKindOffset)};
    if (kind != SlotKind::instrumentOrEffect && kind != SlotKind::midiEffect)
        return std::nullopt;

    const QString name = ByteText::decoded(slot.substr(nameOffset, nameSize));
    // A slot without a name is skipped, as is the metronome.
    if (name.isEmpty() || name == metronome)
        return std::nullopt;
    const bool isLogicsOwn = contains(ownMakerCodes, slot.substr(makerOffset, makerSize));
    return SessionParsedPlugin{.vendor = isLogicsOwn ? "Apple" : "", .name = name};
}

} // namespace

SessionParsedSession read(QByteArrayView bytes)
{
    std::string_view file = ByteText::viewOf(bytes);
    if (!file.starts_with(signature))
        throw SessionReadError::foreign(document);

    PluginTally plugins;
    for (std::string_view chunks = takeBody(file, fileHeaderSize); !chunks.empty();) {
        // Has to be tested before `takeBody`, which moves `chunks` past the tag.
        const bool isSlot = chunks.starts_with(slotTag);
        const std::string_view body = takeBody(chunks, chunkHeaderSize);
        if (auto plugin = isSlot ? pluginIn(body) : std::nullopt)
            plugins.add(std::move(*plugin));
    }

    SessionParsedSession session = plugins.session();
    // `pluginIn` leaves the vendor empty for any maker code not in its own list, and one such
    // plug-in is enough for the note.
    if (std::ranges::any_of(session.plugins, &QString::isEmpty, &SessionParsedPlugin::vendor))
        session.note = "Logic stores no vendor for third-party plug-ins, and their names may be cut short.";
    return session;
}

} // namespace wexla::LogicReader
