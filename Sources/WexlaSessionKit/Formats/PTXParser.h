#pragma once

#include "Support/Error.h"
#include "Support/RawValue.h"

#include <QByteArrayView>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace wexla {

/// Its description is the name of its case; `PtxReader` has the words for the user.
class PTXParseError : public Error {
public:
    enum class Kind { unknownXorType, tooShort, notProToolsSession };

    static PTXParseError unknownXorType(std::uint8_t type);
    static PTXParseError tooShort();
    static PTXParseError notProToolsSession();

    Kind kind() const { return m_kind; }
    /// The type that `unknownXorType` refused.
    std::uint8_t xorType() const { return m_xorType; }

private:
    PTXParseError(Kind kind, const QString& description, std::uint8_t xorType = 0);

    Kind m_kind;
    std::uint8_t m_xorType;
};

struct PTXParserVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;

    bool operator==(const PTXParserVersion&) const = default;
};

/// The generation of Pro Tools that the scramble type implies.
enum class PTXVersionFamily { pt5_9, pt10_12 };

constexpr auto enumCases(PTXVersionFamily)
{
    return std::to_array<EnumCase<PTXVersionFamily>>({
        {PTXVersionFamily::pt5_9, "pt5_9"},
        {PTXVersionFamily::pt10_12, "pt10_12"},
    });
}

struct ParsedHeader {
    std::uint8_t xorType = 0;
    std::uint8_t xorValue = 0;
    PTXVersionFamily versionFamily = PTXVersionFamily::pt5_9;

    bool operator==(const ParsedHeader&) const = default;
};

/// Offsets in the descrambled file; `end` is the first byte after the content.
struct ContentRange {
    qsizetype begin = 0;
    qsizetype end = 0;

    bool operator==(const ContentRange&) const = default;
};

struct ParsedPlugin {
    QString bundleID;
    ContentRange contentRange;
    QString vendor;
    QString derivedName;

    bool operator==(const ParsedPlugin&) const = default;
};

struct PTXParsedSession {
    ParsedHeader header;
    std::vector<ParsedPlugin> plugins;

    bool operator==(const PTXParsedSession&) const = default;
};

/// Finds the texts in a Pro Tools session. Only a bad header fails, with a `PTXParseError`.
namespace PTXParser {

inline constexpr PTXParserVersion version{0, 1, 0};
inline constexpr auto nonWavAudioExtensions = std::to_array<QStringView>({u"aif", u"aiff", u"mxf"});

struct Token {
    qsizetype contentOffset = 0;
    QString text;

    bool operator==(const Token&) const = default;
};

struct AudioFileNameToken {
    QString name;
    ContentRange contentRange;

    /// The text after the last "/" or ":".
    static QString lastPathSegment(const QString& path);

    QString basename() const;
    /// Whether nothing stands before ".wav".
    bool isDegenerateWav() const;

    bool operator==(const AudioFileNameToken&) const = default;
};

struct AudioFileNameTokenScan {
    std::vector<AudioFileNameToken> wavTokens;
    std::vector<AudioFileNameToken> nonWavAudioTokens;
    QStringList degenerateWavTokens;

    bool operator==(const AudioFileNameTokenScan&) const = default;
};

/// Unlike `parse`, tests the scramble type before the first byte.
std::vector<std::uint8_t> deobfuscate(QByteArrayView bytes);

PTXParsedSession parse(QByteArrayView bytes);
AudioFileNameTokenScan audioFileNameTokens(QByteArrayView bytes);

/// Every token of descrambled bytes; `PTXTokenizer` gives them one at a time.
std::vector<Token> lengthPrefixedTokens(QByteArrayView clear);

bool isPluginIdentifier(QLatin1StringView text);
/// The plug-in that an identifier token names.
ParsedPlugin pluginOf(const Token& token);
/// Each plug-in once, where it first occurs.
std::vector<ParsedPlugin> extractPlugins(const std::vector<Token>& tokens);

/// The last piece after the vendor's that is neither a format nor a number.
QString nameFromBundleID(const QStringList& pieces);

} // namespace PTXParser
} // namespace wexla
