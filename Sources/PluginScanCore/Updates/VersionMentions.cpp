#include "PluginScanCore/Updates/VersionMentions.h"

#include "PluginScanCore/FileOperations/InstallerName.h"
#include "PluginScanCore/Updates/PageText.h"
#include "PluginScanCore/Updates/VersionCompare.h"
#include "Support/Collections.h"
#include "Support/Paths.h"

#include <QRegularExpression>

#include <array>

namespace wexla::VersionMentions {
namespace {

/// A name and its version stand at the start of a phrase, so no more of one is read.
constexpr qsizetype longestName = 120;
constexpr qsizetype longestPhrase = 300;

/// Any other word before a name may be part of a longer name: "Super Verb" is not "Verb".
constexpr auto leadInWords = std::to_array<QStringView>(
    {u"download", u"get", u"install", u"installer", u"latest", u"released", u"setup", u"update", u"updated"});

QRegularExpression pattern(const char* text)
{
    return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption
                                        | QRegularExpression::UseUnicodePropertiesOption);
}

/// A size, a price, a channel layout, a requirement, a pre-release, or a release for another system.
bool isDoubtfulInText(const QString& tail)
{
    static const auto measure = pattern(R"(^[\s)]*([%$€£+]|\d+\.\d|([kmg]i?b|k?hz|db|ms|eur|usd|gbp|stars?)"
                                        R"(|surround|(or|and) (later|newer|higher|above|up))\b))");
    static const auto unreleased = pattern(R"(\b(alpha|beta|rc|preview|pre-?release|nightly|soon)\d*\b)");
    static const auto otherSystem = pattern(R"(\b(win(dows|32|64)?|pc|linux|ios)\b)");
    static const auto mac = pattern(R"(\b(mac(os)?|os ?x)\b)");
    return tail.contains(measure) || tail.contains(unreleased)
           || (tail.contains(otherSystem) && !tail.contains(mac));
}

/// Anything but a platform, a format or a browser's copy number: "Big Verb 2.0 Presets.zip".
bool isDoubtfulInFileName(const QString& tail)
{
    static const auto harmless = pattern(R"(^(mac(os)?|osx?|x|universal|arm64|intel|x64|x86|\d+)"
                                         R"(|installer|setup|update|full|aax|au|vst[23]?|clap)$)");
    return !std::ranges::all_of(ProductIndex::words(tail),
                                [](const QString& word) { return word.contains(harmless); });
}

bool isDate(const QString& version)
{
    static const auto dayMonthYear = pattern(R"(^\d+\.\d+\.(19|20)\d\d$)");
    return version.contains(dayMonthYear);
}

void keepHighest(Versions& versions, const QString& words, const QString& version)
{
    if (const auto known = lookUp(versions, words); !known || VersionCompare::isNewer(version, *known))
        versions.insert(words, version);
}

void readPhrase(const QString& phrase, bool (*isDoubtful)(const QString& tail), Versions& versions)
{
    static const auto versionAfterWord =
        pattern(R"((?<=[\p{L}\p{M}\p{N}+]))"           // the end of the name
                R"([\s_:(™®–—-]++)"                    // what may stand between the two
                R"((?:v|version\s*+)?)"                // its announcement
                R"(([0-9]{1,2}(?:\.[0-9]{1,5}){1,3}))" // the version
                R"((?![\p{L}\p{N}]|\.[\p{L}\p{N}]))"); // and not the start of "2.0b1" or "2.0.x"

    for (const QRegularExpressionMatch& match : versionAfterWord.globalMatch(phrase)) {
        if (match.capturedStart() > longestName)
            return;
        const QString version = match.captured(1);
        if (!isDate(version) && !isDoubtful(phrase.sliced(match.capturedEnd())))
            keepHighest(versions, ProductIndex::words(phrase.first(match.capturedStart())).join(u' '),
                        version);
    }
}

void readFileName(const QString& fileName, Versions& versions)
{
    QString name = fileName;
    // Twice for "Big Verb 2.0.dmg.zip".
    while (name.size() <= longestPhrase && InstallerName::isInstaller(name))
        name = Paths::stem(name);
    if (name != fileName)
        readPhrase(name, isDoubtfulInFileName, versions);
}

QStringList productsNamedBy(const QString& phrase, const ProductIndex& products,
                            const std::optional<QString>& vendor)
{
    for (QStringList words = phrase.split(u' '); !words.isEmpty(); words.removeFirst()) {
        const QStringList keys = products.productKeys(words.join(u' '), vendor);
        if (!keys.isEmpty() || !contains(leadInWords, words.first()))
            return keys;
    }
    return {};
}

} // namespace

Versions inPage(const QByteArray& html)
{
    static const auto phraseEnd = pattern(R"([\n|•]|[.!?]\s)");
    const PageText page = PageText::fromHtml(QString::fromUtf8(html));

    Versions versions;
    for (const QString& phrase : page.text.split(phraseEnd, Qt::SkipEmptyParts))
        readPhrase(phrase.simplified().left(longestPhrase), isDoubtfulInText, versions);
    for (const QString& fileName : page.linkedFileNames)
        readFileName(fileName, versions);
    return versions;
}

Versions inFileName(const QString& fileName)
{
    Versions versions;
    readFileName(fileName, versions);
    return versions;
}

std::vector<UpdateCandidate> candidates(const Versions& versions, const ProductIndex& products,
                                        const std::optional<QString>& vendor, const QString& source)
{
    std::vector<UpdateCandidate> found;
    for (const auto& [phrase, version] : versions.asKeyValueRange()) {
        for (const QString& productKey : productsNamedBy(phrase, products, vendor))
            found.push_back({productKey, version, source, UpdatePriority::standard});
    }
    return found;
}

} // namespace wexla::VersionMentions
