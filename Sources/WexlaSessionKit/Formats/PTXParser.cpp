/*
 * Turns a scrambled Pro Tools session into its plug-ins or its audio file names. `parse` and
 * `audioFileNameTokens` share one path: check the header, descramble a copy, cut it into
 * length-prefixed texts, then pick texts by their form. The header's values are read from the
 * scrambled input, while content ranges refer to the descrambled copy, so the two must not be
 * mixed.
 */
#include "WexlaSessionKit/Formats/PTXParser.h"

#include "Mosswick/PTXDeobfuscator.h"
#include "PluginCore/PluginIdentity.h"
#include "Support/Collections.h"
#include "Support/HugePages.h"
#include "Support/Text.h"
#include "WexlaSessionKit/Formats/PTXTokenizer.h"

#include <QSet>

#include <algorithm>

namespace wexla {

PTXParseError::PTXParseError(Kind kind, const QString& description, std::uint8_t xorType)
    : Error(description), m_kind(kind), m_xorType(xorType)
{}

PTXParseError PTXParseError::unknownXorType(std::uint8_t type)
{
    return {Kind::unknownXorType, "unknownXorType(" + QString::number(type) + ")", type};
}

PTXParseError PTXParseError::tooShort()
{
    return {Kind::tooShort, "tooShort"};
}

PTXParseError PTXParseError::notProToolsSession()
{
    return {Kind::notProToolsSession, "notProToolsSession"};
}

namespace PTXParser {
namespace {

using namespace Qt::StringLiterals;

constexpr char sessionMark = 0x03;
constexpr qsizetype xorTypeOffset = 0x12;
constexpr qsizetype xorValueOffset = 0x13;

void requireHeader(QByteArrayView bytes)
{
    // Has to run before `headerOf`, which reads fixed offsets without a check of its own.
    if (std::cmp_less(bytes.size(), PTXDeobfuscator::headerSize))
        throw PTXParseError::tooShort();
}

void requireSessionMark(QByteArrayView bytes)
{
    if (!bytes.startsWith(sessionMark))
        throw PTXParseError::notProToolsSession();
}

ParsedHeader headerOf(QByteArrayView bytes)
{
    const auto type = static_cast<std::uint8_t>(bytes[xorTypeOffset]);
    // Any type but 1 maps to the later family, even an unknown one; `parse` descrambles first, so
    // a type refused there never gets this far.
    return {.xorType = type,
            .xorValue = static_cast<std::uint8_t>(bytes[xorValueOffset]),
            .versionFamily = type == 1 ? PTXVersionFamily::pt5_9 : PTXVersionFamily::pt10_12};
}

std::vector<std::uint8_t> copyOf(QByteArrayView bytes)
{
    std::vector<std::uint8_t> copy;
    copy.reserve(bytes.size());
    // The hint goes between the reservation and the first write. The reserved capacity then keeps
    // `assign` from moving the data to other memory.
    preferHugePages(copy.data(), copy.capacity());
    const auto* start = reinterpret_cast<const std::uint8_t*>(bytes.data());
    copy.assign(start, start + bytes.size());
    return copy;
}

std::vector<std::uint8_t> descrambled(QByteArrayView bytes)
{
    const ParsedHeader header = headerOf(bytes);
    try {
        return PTXDeobfuscator::apply(copyOf(bytes), header.xorType, header.xorValue);
    } catch (const PTXDeobfuscatorError& error) {
        // Callers see `PTXParseError` alone; every kind except `tooShort` is passed on as a
        // refused type.
        throw error.kind() == PTXDeobfuscatorError::Kind::tooShort
            ? PTXParseError::tooShort()
            : PTXParseError::unknownXorType(error.xorType());
    }
}

std::vector<Token> tokensOfSession(QByteArrayView bytes)
{
    requireHeader(bytes);
    // The first byte is tested while still scrambled, which spares a foreign file the copy and the
    // descrambling.
    requireSessionMark(bytes);
    return lengthPrefixedTokens(descrambled(bytes));
}

ContentRange rangeOf(const Token& token)
{
    // Tokens hold printable ASCII only, so the UTF-8 size equals the bytes in the file: 18
    // characters at offset 100 give 100 to 118.
    return {token.contentOffset, token.contentOffset + token.text.toUtf8().size()};
}

/// In lower case; nothing without a dot.
std::optional<QString> extensionOf(const QString& text)
{
    const qsizetype dot = text.lastIndexOf(u'.');
    // "Kick.WAV" gives "wav", and a text that ends in a dot gives an empty extension, not nothing.
    return dot < 0 ? std::nullopt : std::optional(Text::lowercased(text.sliced(dot + 1)));
}

} // namespace

QString AudioFileNameToken::lastPathSegment(const QString& path)
{
    // Without a separator both searches give -1, so the slice starts at 0 and keeps the whole
    // text. In "Audio:Kick.wav" the colon is at 5 and the slice starts at 6.
    return path.sliced(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u':')) + 1);
}

QString AudioFileNameToken::basename() const
{
    return lastPathSegment(name);
}

bool AudioFileNameToken::isDegenerateWav() const
{
    return Text::lowercased(basename()) == ".wav";
}

std::vector<std::uint8_t> deobfuscate(QByteArrayView bytes)
{
    requireHeader(bytes);
    auto clear = descrambled(bytes);
    // Tests the clear copy, so a foreign file with an unknown type fails here for its type, but in
    // `parse` for its first byte.
    requireSessionMark(clear);
    return clear;
}

PTXParsedSession parse(QByteArrayView bytes)
{
    const std::vector<Token> tokens = tokensOfSession(bytes);
    return {.header = headerOf(bytes), .plugins = extractPlugins(tokens)};
}

AudioFileNameTokenScan audioFileNameTokens(QByteArrayView bytes)
{
    AudioFileNameTokenScan scan;
    for (const Token& token : tokensOfSession(bytes)) {
        const AudioFileNameToken file{token.text, rangeOf(token)};
        const auto extension = extensionOf(token.text);
        // Has to come first, because a bare ".wav" also has the extension "wav" and would land
        // among the usable names.
        if (file.isDegenerateWav())
            scan.degenerateWavTokens.append(file.name);
        else if (extension == "wav")
            scan.wavTokens.push_back(file);
        else if (extension && contains(nonWavAudioExtensions, *extension))
            scan.nonWavAudioTokens.push_back(file);
    }
    return scan;
}

std::vector<Token> lengthPrefixedTokens(QByteArrayView clear)
{
    std::vector<Token> tokens;
    PTXTokenizer tokenizer(clear);
    while (const auto text = tokenizer.next())
        tokens.push_back({tokenizer.offsetOf(*text), *text});
    return tokens;
}

bool isPluginIdentifier(QLatin1StringView text)
{
    constexpr auto start = "com."_L1;
    // Asks for another dot after the prefix: "com.acme" is refused and "com.acme.reverb" accepted.
    return text.startsWith(start) && text.sliced(start.size()).contains(u'.')
           && !text.startsWith("com.avid.aax.fela."_L1);
}

ParsedPlugin pluginOf(const Token& token)
{
    const QStringList pieces = token.text.split(u'.', Qt::SkipEmptyParts);
    // `value` gives an empty vendor when there is no second piece, as for "com..", where indexing
    // would be out of range.
    return {.bundleID = token.text,
            .contentRange = rangeOf(token),
            .vendor = pieces.value(1),
            .derivedName = nameFromBundleID(pieces)};
}

std::vector<ParsedPlugin> extractPlugins(const std::vector<Token>& tokens)
{
    std::vector<ParsedPlugin> plugins;
    QSet<QString> taken;
    for (const Token& token : tokens) {
        // The temporary Latin-1 bytes live until the whole condition is evaluated, so the view
        // into them must not be kept beyond it.
        if (isPluginIdentifier(QLatin1StringView(token.text.toLatin1())) && !taken.contains(token.text)) {
            taken.insert(token.text);
            plugins.push_back(pluginOf(token));
        }
    }
    return plugins;
}

QString nameFromBundleID(const QStringList& pieces)
{
    // For "com.acme.Reverb.2" the candidates are "Reverb" and "2"; the number is dropped and
    // "Reverb" remains.
    const QStringList names = filtered(pieces.mid(2), [](const QString& piece) {
        return !PluginIdentity::isGenericWord(piece)
               && !std::ranges::all_of(Text::characters(piece), Text::isNumber);
    });
    // With no candidate left, the vendor and all that follows serve as the name: "com.acme.2"
    // becomes "acme 2".
    return names.isEmpty() ? pieces.mid(1).join(u' ') : names.last();
}

} // namespace PTXParser
} // namespace wexla
