/*
 * Gathers the audio files a session names, with one way of searching for each format: marked
 * records in the bytes of a Digital Performer document, FILE lines in a REAPER project, and JSON
 * descriptions in the audio folder of a LUNA bundle. The fetcher chooses among them by extension.
 * Each hit becomes a base name paired with the text as stored, and an entry that cannot be parsed
 * is skipped while the search goes on. Repeated references stay in the lists, and only
 * `distinctBasenames` merges them.
 */
#include "WexlaSessionKit/Formats/SessionAudioReferences.h"

#include "Support/Collections.h"
#include "Support/Json.h"
#include "Support/Paths.h"
#include "Support/Text.h"
#include "WexlaSessionKit/BoundedFileRead.h"
#include "WexlaSessionKit/Formats/ByteText.h"
#include "WexlaSessionKit/Formats/DpReader.h"
#include "WexlaSessionKit/Formats/PTXParser.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace wexla {
namespace {

using namespace std::string_view_literals;
using NameToken = PTXParser::AudioFileNameToken;

// A Digital Performer audio record is the mark, a path, the gap and a file name.
constexpr auto dpRecordMark = "MOTU\0\0\0\x01\0\0\0\0\x01\0\0\0"sv;
// The `sv` suffix keeps all three zero bytes. A view made from a plain pointer would end at the
// first, be empty and match anything.
constexpr auto dpRecordGap = "\0\0\0"sv;
constexpr auto dpAudioEndings = std::to_array<QStringView>({u"wav", u"aif", u"aiff", u"caf"});

/// Takes a length byte and that many printable ASCII characters, at least one, off the front.
std::optional<QString> takeDpText(std::string_view& bytes)
{
    // The cast keeps a length above 127 from turning negative. The length byte is part of `bytes`
    // too, so a length of 3 needs at least 4 bytes.
    const std::size_t length = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.front());
    if (length == 0 || length >= bytes.size())
        return std::nullopt;

    const std::string_view text = bytes.substr(1, length);
    if (!std::ranges::all_of(text, [](char byte) { return byte >= ' ' && byte <= '~'; }))
        return std::nullopt;
    bytes.remove_prefix(1 + length);
    return ByteText::decoded(text);
}

// Works on its own copy of the view, which moves past the path, the gap and the name in turn.
std::optional<SessionAudioReference> dpRecord(std::string_view afterMark)
{
    const auto path = takeDpText(afterMark);
    if (!path || !afterMark.starts_with(dpRecordGap))
        return std::nullopt;
    afterMark.remove_prefix(dpRecordGap.size());

    const auto name = takeDpText(afterMark);
    return name ? std::optional(SessionAudioReference{*name, *path}) : std::nullopt;
}

bool isDpAudioName(const QString& name)
{
    // A long name cut to the classic Mac's 31 characters is not the name of any file.
    if (name.size() == 31 && name.endsWith(u"#FFFFFFFF.wav"))
        return false;
    return std::ranges::any_of(
        dpAudioEndings, [&](QStringView ending) { return name.endsWith(ending, Qt::CaseInsensitive); });
}

QString withLineFeedsOnly(QString text)
{
    // A Windows line ending becomes two line feeds; the empty line between them holds no path and
    // does no harm.
    for (const QChar lineBreak : QStringView(u"\r\v\f\u0085\u2028\u2029"))
        text.replace(lineBreak, u'\n');
    return text;
}

std::optional<QString> rppFilePath(QStringView line)
{
    constexpr QStringView opening = u"FILE \"";
    const qsizetype start = line.indexOf(opening);
    // Nothing but spaces may stand before the keyword, so a line that merely contains FILE further
    // on is not taken.
    if (start < 0 || !Text::trimmedSpaces(line.first(start).toString()).isEmpty())
        return std::nullopt;

    const QStringView rest = line.sliced(start + opening.size());
    // The length is -1 without a closing quote and 0 for an empty path, and both give nothing.
    const qsizetype length = rest.indexOf(u'"');
    return length > 0 ? std::optional(rest.first(length).toString()) : std::nullopt;
}

QStringList lunaDescriptionNames(const QString& audioFolder)
{
    const auto entries = attempt([&] { return Files::list(audioFolder); });
    if (!entries)
        return {};
    // Sorting makes the order of the references independent of the order in which the folder is
    // listed.
    return Text::sorted(
        filtered(mapped<QStringList>(*entries, &DirectoryEntry::name),
                 [](const QString& name) { return Text::lowercased(name).endsWith(u".json"); }));
}

/// Empty when the description cannot be read.
QString lunaAudioName(const QString& descriptionPath)
{
    const auto bytes = BoundedFileRead::boundedRegularFileContents(descriptionPath, Files::mebibyte);
    if (!bytes)
        return {};
    // Text that fails to parse gives an empty name, just as an unreadable file does.
    return Text::trimmed(
        attempt([&] { return Json::parse(*bytes)["name"].as<QString>(); }).value_or(QString()));
}

} // namespace

QStringList SessionAudioReferences::distinctBasenames() const
{
    auto names = mapped<QStringList>(references, &SessionAudioReference::basename);
    // The comparison is exact, so "Kick.wav" and "kick.wav" both remain.
    names.removeDuplicates();
    return names;
}

size_t qHash(const SessionAudioReferences& found, size_t seed)
{
    // Each list's length goes in first, so that a reference hashes apart from where it stands.
    for (const auto* list : {&found.references, &found.nonDeliveryReferences}) {
        // A single reference is hashed as 1, reference, 0 in the first list, but as 0, 1,
        // reference in the second.
        seed = qHashMulti(seed, list->size());
        for (const SessionAudioReference& reference : *list)
            seed = qHash(reference, seed);
    }
    return seed;
}

// Nothing and an empty result differ: an empty one means that a reader ran and found no files.
std::optional<SessionAudioReferences> SessionAudioReferenceFetcher::audioFileReferences(
    const QString& extension, std::optional<QByteArrayView> bytes, const std::optional<QString>& bundlePath)
{
    const QString format = Text::lowercased(extension);
    if (format == u"luna" && bundlePath)
        return LunaReader::audioFileReferences(*bundlePath);
    if (format == u"dpdoc" && bytes)
        return DpReader::audioFileReferences(*bytes);
    if (format == u"rpp" && bytes)
        return RppReader::audioFileReferences(*bytes);
    return std::nullopt;
}

std::optional<SessionAudioReferences> DpReader::audioFileReferences(QByteArrayView bytes)
{
    if (!isDocument(bytes))
        return std::nullopt;

    SessionAudioReferences found;
    const std::string_view document = ByteText::viewOf(bytes);
    // The search resumes one byte after the start of the last mark, not after its record, so a
    // damaged record with a false length cannot hide a good one that follows.
    for (auto at = document.find(dpRecordMark); at != document.npos;
         at = document.find(dpRecordMark, at + 1)) {
        const auto record = dpRecord(document.substr(at + dpRecordMark.size()));
        if (record && isDpAudioName(record->basename))
            (pathIsDelivery(record->rawValue) ? found.references : found.nonDeliveryReferences)
                .push_back(*record);
    }
    return found;
}

bool DpReader::pathIsDelivery(const QString& path)
{
    // "HD:Song:Audio Files:Kick.wav" splits into four components, and the third is the folder that
    // counts. A bare "Kick.wav" has one component, so the size is tested before the index is
    // formed.
    const QStringList components = QString(path).replace(u':', u'/').split(u'/');
    return components.size() >= 2 && components[components.size() - 2] == u"Audio Files";
}

SessionAudioReferences RppReader::audioFileReferences(QByteArrayView bytes)
{
    SessionAudioReferences found;
    // The lines and paths found below are views into `text`, which therefore has to stay alive and
    // unchanged through the loop. Only the base name is cut from a copy with forward slashes; the
    // raw value keeps its backslashes.
    const QString text = withLineFeedsOnly(QString::fromUtf8(bytes));
    for (const QStringView line : text.tokenize(u'\n')) {
        // A project saved on Windows has backslashes in its paths.
        if (const auto path = rppFilePath(line))
            found.references.push_back(
                {NameToken::lastPathSegment(QString(*path).replace(u'\\', u'/')), *path});
    }
    return found;
}

SessionAudioReferences LunaReader::audioFileReferences(const QString& bundlePath)
{
    SessionAudioReferences found;
    const QString audioFolder = Paths::join(bundlePath, "audio");
    for (const QString& description : lunaDescriptionNames(audioFolder)) {
        const QString name = lunaAudioName(Paths::join(audioFolder, description));
        // The stored name may itself be a path, so its last segment becomes the base name, and an
        // empty one is left out.
        if (const QString basename = NameToken::lastPathSegment(name); !basename.isEmpty())
            found.references.push_back({basename, name});
    }
    return found;
}

} // namespace wexla
