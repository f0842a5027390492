/*
 * Matches a plug-in named by a session against the installed ones. Construction files every item
 * in lookup tables by bundle, by product, by family and by spelling, as far as its data allows,
 * and in a list for the searches that compare names pair by pair. Classification goes from the
 * strongest evidence to the weakest and stops at the first that holds. Substitutes are found by
 * classifying each peer from an equivalence table in the same way. Nothing changes the index after
 * construction.
 */
#include "PluginCore/InstalledIndex.h"

#include "PluginCore/DawStock.h"
#include "PluginCore/Equivalence.h"
#include "Support/Collections.h"
#include "Support/Text.h"

#include <algorithm>
#include <array>

namespace wexla {
namespace {

using Kind = MatchResult::Kind;

/// Shorter keys have too much in common by chance.
constexpr qsizetype shortestTellingKey = 4;

/// Words at the end of a name that tell one build of a product from another.
constexpr auto buildWords = std::to_array<QStringView>(
    {u"aax", u"au", u"clap", u"vst", u"vst2", u"vst3", u"x64", u"mono", u"stereo"});

/// Cubase lists each channel layout of a Waves plug-in as a plug-in of its own.
constexpr auto cubaseChannelSuffixes = std::to_array<QStringView>({
    u" Mono",
    u" Stereo",
    u" Mono/Stereo",
    u" Quad",
    u" 5.0",
    u" 5.1",
    u" 7.1",
    u" Mono/5.0",
    u" Mono/5.1",
    u" Stereo/5.0",
    u" Stereo/5.1",
    u" 5.0/5.0",
    u" 5.1/5.1",
});

QStringList sortedDistinct(QStringList texts)
{
    texts.removeDuplicates();
    return Text::sorted(std::move(texts));
}

// The vendor stays in the key, so products of two vendors with the same family name are kept
// apart.
QString familyKey(const ProductRef& ref)
{
    return ProductRef{ref.vendor, PluginIdentity::family(ref.product)}.key();
}

/// The key that both vendors begin with, if they are one, or one is the other with more words.
std::optional<QString> sharedVendor(const QString& first, const QString& second)
{
    const auto& [shorter, longer] = std::ranges::minmax(first, second, {}, &QString::size);
    // "acme" and "acmeaudio" share "acme", whereas "abc" and "abcaudio" share nothing because
    // three characters are too few. Equal keys pass at any length, and nonEmpty then rules out two
    // unknown vendors.
    if (shorter == longer || (shorter.size() >= shortestTellingKey && longer.startsWith(shorter)))
        return Text::nonEmpty(shorter);
    return std::nullopt;
}

// Build words come off the end, but one word is always left: "echo vst3 stereo" shrinks to "echo",
// while a lone "mono" stays. The vendor is removed afterwards, and an empty one removes nothing.
QString productWithoutBuild(const QString& name, const QString& vendor)
{
    QStringList words = Text::words(name);
    while (words.size() > 1 && contains(buildWords, words.last()))
        words.removeLast();
    return PluginIdentity::product(words.join(u' '), vendor);
}

} // namespace

InstalledIndex::InstalledIndex(const std::vector<InstalledItem>& items, bool hasWaveShell)
    : m_hasWaveShell(hasWaveShell)
{
    for (const InstalledItem& item : items)
        add(item);
}

void InstalledIndex::add(const InstalledItem& item)
{
    // Items without a usable identifier are not filed by bundle. They would all share the empty
    // key, and a session plug-in without an identifier would then find every one of them.
    if (const QString bundle = PluginIdentity::bundle(item.bundleID.value_or("")); !bundle.isEmpty())
        m_formatsByBundle[bundle].append(item.format);

    const auto ref = ProductRef::of(item.vendor, item.name);
    // The bundle entry made above stays, so an item whose name gives no product can still be found
    // by its identifier.
    if (ref.product.isEmpty())
        return;
    m_entries.push_back({ref, item.name, productWithoutBuild(item.name, {})});
    // The first item to claim a spelling keeps it, so the order of the items matters. "Acme Echo"
    // by "Acme" can be found as "echo" and as "acmeecho".
    for (const QString& spelling : {ref.product, ref.vendor + ref.product, Text::compact(item.name)}) {
        if (!m_nameBySpelling.contains(spelling))
            m_nameBySpelling.insert(spelling, item.name);
    }

    // Two unknown vendors are not the same vendor.
    if (ref.vendor.isEmpty())
        return;
    m_formatsByProduct[ref.key()].append(item.format);
    m_namesByFamily[familyKey(ref)].append(item.name);
}

MatchResult InstalledIndex::classify(const QString& vendor, const QString& name,
                                     const std::optional<QString>& bundleID,
                                     std::optional<qsizetype> nameTruncatedTo) const
{
    if (hasOverlongName(vendor, name)) {
        const QStringList formats =
            sortedDistinct(m_formatsByBundle.value(PluginIdentity::bundle(bundleID.value_or(""))));
        return formats.isEmpty() ? MatchResult{Kind::missing} : MatchResult{Kind::installed, formats};
    }

    const auto ref = ProductRef::of(vendor, name);
    // A character cut in two reads back as a replacement character, which takes three bytes.
    const bool mayBeCutShort = nameTruncatedTo && name.toUtf8().size() >= *nameTruncatedTo;

    // This comes before all looser tests, or a plug-in that is installed could be reported as a
    // mere name match.
    if (const QStringList formats = installedFormats(ref, bundleID); !formats.isEmpty())
        return {Kind::installed, formats};
    // The vendor key is canonical, so "wavesaudio" and "wavesaudioltd" arrive here as "waves".
    if (ref.vendor == "waves" && m_hasWaveShell)
        return {Kind::wavesShell};
    if (ref.vendor == "avid" && DawStock::isProToolsStockProduct(ref.product))
        return {Kind::proToolsStock};
    if (const auto similar = fuzzyMatch(ref, name))
        return {Kind::nameMatch, {*similar}};
    // With a limit of 31, a name of 31 bytes or more is tried as a beginning. One of 30 had room
    // to spare and so was not cut.
    if (const auto longer = mayBeCutShort ? prefixMatch(ref, name) : std::nullopt)
        return {Kind::nameMatch, {*longer}};
    if (const QStringList names = otherVersions(ref); !names.isEmpty())
        return {Kind::differentVersion, names};
    // The test is on the vendor as passed in. If one was given, the lookup by spelling is skipped,
    // as it takes no account of who made the plug-in.
    return vendor.isEmpty() ? classifyByNameAlone(name) : MatchResult{Kind::missing};
}

QStringList InstalledIndex::substitutes(const QString& vendor, const QString& name,
                                        const EquivalenceTable& table) const
{
    QStringList names;
    for (const EquivalenceTable::Member& peer : table.peers(vendor, name)) {
        // No identifier is passed, so a peer counts as installed by vendor and product alone. Name
        // matches and other versions are left out, since they need the user's confirmation.
        const Kind kind = classify(peer.vendor, peer.name).kind;
        if (kind == Kind::installed)
            names.append(peer.name);
        else if (kind == Kind::wavesShell)
            names.append(peer.name + " (Waves shell)");
    }
    return names;
}

QStringList InstalledIndex::installedFormats(const ProductRef& ref,
                                             const std::optional<QString>& bundleID) const
{
    // An unknown key gives an empty list, so the two lookups simply add up: a format found only by
    // bundle and another found only by product are both reported.
    return sortedDistinct(m_formatsByBundle.value(PluginIdentity::bundle(bundleID.value_or("")))
                          + m_formatsByProduct.value(ref.key()));
}

std::optional<QString> InstalledIndex::fuzzyMatch(const ProductRef& ref, const QString& name) const
{
    // The stem still contains any leading vendor. Take "Acme Echo VST3" by "Acme Audio" against an
    // installed "Echo" by "Acme": the stems "acmeecho" and "echo" pass the first test, the shared
    // vendor is "acme", and without it both products are "echo".
    const QString stem = productWithoutBuild(name, {});
    const Entry* match = findFirst(m_entries, [&](const Entry& entry) {
        // Only a leading vendor may differ. This spares taking a large vendor's every name apart.
        if (!stem.endsWith(entry.stem) && !entry.stem.endsWith(stem))
            return false;
        const auto vendor = sharedVendor(ref.vendor, entry.ref.vendor);
        return vendor && productWithoutBuild(name, *vendor) == productWithoutBuild(entry.name, *vendor);
    });
    // If several entries match, the one added first gives the name.
    return match ? std::optional(match->name) : std::nullopt;
}

std::optional<QString> InstalledIndex::prefixMatch(const ProductRef& ref, const QString& name) const
{
    if (ref.product.size() < shortestTellingKey)
        return std::nullopt;

    const QString nameKey = Text::compact(name);
    const Entry* match = findFirst(m_entries, [&](const Entry& entry) {
        // An unknown vendor accepts any entry, a known one only its own. The whole name is tried
        // too because a vendor at its front may not have been recognised: "Acme Echo Cham" without
        // a vendor gives the product "acmeechocham", which does not begin "echochamber" but does
        // begin "acmeechochamber".
        return (ref.vendor.isEmpty() || ref.vendor == entry.ref.vendor)
               && (entry.ref.product.startsWith(ref.product)
                   || Text::compact(entry.name).startsWith(nameKey));
    });
    return match ? std::optional(match->name) : std::nullopt;
}

QStringList InstalledIndex::otherVersions(const ProductRef& ref) const
{
    // The length is measured without the version digits: "eq10" leaves "eq", which is too short,
    // while "echo3" leaves "echo" and can find an installed "echo4" by the same vendor.
    if (Text::characterCount(PluginIdentity::family(ref.product)) < shortestTellingKey)
        return {};
    return sortedDistinct(m_namesByFamily.value(familyKey(ref)));
}

MatchResult InstalledIndex::classifyByNameAlone(const QString& name) const
{
    if (const auto installedName = lookUp(m_nameBySpelling, Text::compact(name)))
        return {Kind::nameMatch, {*installedName}};

    // Any plug-in may end its name in a channel layout: the shell perhaps provides this one.
    const auto endsName = [&](QStringView suffix) { return name.endsWith(suffix); };
    // Each suffix begins with a space and the comparison heeds case, so "Echo Mono" qualifies and
    // "EchoMono" does not.
    if (m_hasWaveShell && std::ranges::any_of(cubaseChannelSuffixes, endsName))
        return {Kind::nameMatch, {name + " (Waves shell)"}};
    return {Kind::missing};
}

} // namespace wexla
