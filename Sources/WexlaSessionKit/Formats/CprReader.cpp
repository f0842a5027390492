#include "WexlaSessionKit/Formats/CprReader.h"

#include "Support/Collections.h"
#include "WexlaSessionKit/Formats/ByteText.h"
#include "WexlaSessionKit/Formats/PluginTally.h"
#include "WexlaSessionKit/Formats/SessionReadError.h"

#include <QtEndian>

#include <array>
#include <functional>

namespace wexla::CprReader {
namespace {

using namespace std::string_view_literals;

constexpr const char* document = "Cubase or Nuendo project";

/// "RIFF", the size of all that follows the header, "NUND".
constexpr std::size_t headerSize = 12;

// A key is its length and its text with a NUL. In a text field the type 8 follows.
constexpr auto instanceKey = "\0\0\0\x0bPlugin UID\0"sv;
constexpr auto guidField = "\0\0\0\x05GUID\0\0\x08"sv;
constexpr auto nameField = "\0\0\0\x0cPlugin Name\0\0\x08"sv;
constexpr auto originalNameField = "\0\0\0\x15Original Plugin Name\0\0\x08"sv;
constexpr std::size_t instanceValueSize = 8;

/// Part of every mixer channel, not the user's choice.
constexpr auto channelFixtures = std::to_array<QStringView>({u"Standard Panner", u"Input Filter", u"EQ"});

std::string_view projectBody(std::string_view file)
{
    if (!file.starts_with("RIFF"))
        throw SessionReadError::foreign(document);
    if (file.size() < headerSize)
        throw SessionReadError::cutOff(document);
    if (file.substr(8, 4) != "NUND")
        throw SessionReadError::foreign(document);
    if (file.size() - headerSize < qFromBigEndian<quint32>(file.data() + 4))
        throw SessionReadError::cutOff(document);
    return file.substr(headerSize);
}

/// Takes the field off the front of the record, if it is there and whole.
std::optional<std::string_view> takeText(std::string_view& record, std::string_view field)
{
    const std::size_t textStart = field.size() + sizeof(quint32);
    if (!record.starts_with(field) || record.size() < textStart)
        return std::nullopt;
    const std::size_t length = qFromBigEndian<quint32>(record.data() + field.size());
    if (record.size() - textStart < length)
        return std::nullopt;

    const std::string_view text = record.substr(textStart, length);
    record.remove_prefix(textStart + length);
    return text;
}

/// `record` starts after the instance's key.
std::optional<QString> instanceName(std::string_view record)
{
    record.remove_prefix(std::min(instanceValueSize, record.size()));
    const auto shownName = takeText(record, guidField) ? takeText(record, nameField) : std::nullopt;
    if (!shownName)
        return std::nullopt;
    return ByteText::decoded(takeText(record, originalNameField).value_or(*shownName));
}

/// Moves past the next instance's key, if there is one.
bool skipToInstance(std::string_view& body)
{
    static const std::boyer_moore_horspool_searcher search(instanceKey.begin(), instanceKey.end());
    const auto [start, end] = search(body.begin(), body.end());
    body = {end, body.end()};
    return start != end;
}

} // namespace

SessionParsedSession read(QByteArrayView bytes)
{
    PluginTally plugins;
    qint64 unreadable = 0;
    for (std::string_view body = projectBody(ByteText::viewOf(bytes)); skipToInstance(body);) {
        const auto name = instanceName(body);
        if (!name)
            ++unreadable;
        else if (!name->isEmpty() && !contains(channelFixtures, *name))
            plugins.add({.name = *name});
    }

    SessionParsedSession session = plugins.session();
    if (unreadable > 0)
        session.note =
            QString::number(unreadable) + " plug-in record(s) could not be read and were not checked.";
    return session;
}

} // namespace wexla::CprReader
