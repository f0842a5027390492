/*
 * Finds the installed product that a licence row belongs to. The constructor normalises each
 * product's names once and groups the products by normalised name. match() looks in that group for
 * a definite answer, while looseCandidates() compares the row with every product and ranks the
 * similar ones. Both normalise the row's names through ILokKey just as the constructor does, and
 * neither changes the index.
 */
#include "PluginScanCore/ILok/ILokProductIndex.h"

#include "PluginScanCore/ILok/ILokKey.h"
#include "Support/Collections.h"
#include "Support/RawValue.h"
#include "Support/Text.h"

#include <algorithm>
#include <tuple>

namespace wexla {
namespace {

constexpr std::size_t candidateLimit = 3;
/// A shorter name is part of too many others.
constexpr qsizetype shortestPartialName = 4;
/// No product or publisher has such a name, and normalising one can take quadratic time.
constexpr qsizetype longestName = 1000;

/// The closest first.
enum class Likeness { equal, prefix, contained };

// These texts become the first half of a suggestion's reason, as in "name-prefix+same-publisher".
constexpr auto enumCases(Likeness)
{
    return std::to_array<EnumCase<Likeness>>({
        {Likeness::equal, "loose-punct"},
        {Likeness::prefix, "name-prefix"},
        {Likeness::contained, "name-contains"},
    });
}

struct Candidate {
    QString key;
    QString name;
    Likeness likeness;
    bool samePublisher;

    QString reason() const
    {
        return rawValue(likeness) + (samePublisher ? "+same-publisher" : "+cross-publisher");
    }
};

bool hasOverlongName(const ILokLicense& license)
{
    // Both lookups test this before they normalise anything, which is what bounds their cost. A
    // name of exactly 1000 units still passes.
    return std::max(license.productName.size(), license.publisher.size()) > longestName;
}

std::optional<Likeness> likenessOf(const QString& a, const QString& b)
{
    // Equal names count however short they are; the minimum length applies to partial matches
    // alone.
    if (a == b)
        return Likeness::equal;

    const auto [shorter, longer] = a.size() < b.size() ? std::tie(a, b) : std::tie(b, a);
    // "verb" is contained in "bigverb", and "bigverb" is a prefix of "bigverbpro", but "eq" in
    // "eqpro" gives nothing because it has fewer than 4 characters. Different names of equal
    // length cannot contain each other and end here too.
    if (!longer.contains(shorter) || Text::characterCount(shorter) < shortestPartialName)
        return std::nullopt;
    return longer.startsWith(shorter) ? Likeness::prefix : Likeness::contained;
}

bool isBetter(const Candidate& a, const Candidate& b)
{
    // The publisher outweighs the likeness: a partial match from the same publisher comes before
    // an equal name from another.
    if (a.samePublisher != b.samePublisher)
        return a.samePublisher;
    return a.likeness != b.likeness ? a.likeness < b.likeness : Text::less(a.name, b.name);
}

} // namespace

ILokProductIndex::ILokProductIndex(const std::vector<Plugin>& plugins)
{
    QSet<QString> seen;
    for (const Plugin& plugin : plugins) {
        const QString key = plugin.productKey();
        // A plug-in installed in several formats may appear once for each, and a repeated product
        // would make match() see several namesakes where there is one.
        if (seen.contains(key))
            continue;
        seen.insert(key);

        const QString name = ILokKey::normalizeProductName(plugin.name);
        const QString company = ILokKey::normalizeCompany(plugin.manufacturer.value_or(QString()));
        m_products.push_back({key, plugin.name, company, ILokKey::looseCollapse(name)});
        m_namesakes[name].push_back(m_products.back());
    }
}

std::optional<QString> ILokProductIndex::match(const ILokLicense& license) const
{
    if (hasOverlongName(license))
        return std::nullopt;

    const QString company = ILokKey::normalizeCompany(license.publisher);
    const std::vector<Product> namesakes =
        m_namesakes.value(ILokKey::normalizeProductName(license.productName));

    // The pointer refers to the local copy of the namesakes, so the key is copied out before that
    // goes away.
    if (const Product* exact =
            findFirst(namesakes, [&](const Product& product) { return product.company == company; }))
        return exact->key;
    // A different publisher is accepted if the name is unique. With two namesakes and no agreeing
    // publisher the choice would be a guess, so the row stays unmatched.
    return namesakes.size() == 1 ? std::optional(namesakes.front().key) : std::nullopt;
}

std::vector<ILokMatchSuggestion> ILokProductIndex::looseCandidates(const ILokLicense& license,
                                                                   const QSet<QString>& excludedKeys) const
{
    if (hasOverlongName(license))
        return {};

    const QString company = ILokKey::normalizeCompany(license.publisher);
    const QString looseName = ILokKey::looseCollapse(ILokKey::normalizeProductName(license.productName));
    // An empty name would count as equal to any product whose own name collapses to nothing.
    if (looseName.isEmpty())
        return {};

    std::vector<Candidate> candidates;
    for (const Product& product : m_products) {
        const auto likeness = likenessOf(looseName, product.looseName);
        if (likeness && !excludedKeys.contains(product.key))
            candidates.push_back(
                {product.key, product.name, *likeness, !company.isEmpty() && product.company == company});
    }
    // Sorting must come before the cut to three, or better candidates late in the list would be
    // lost. Being stable, it leaves equally good ones in the order of the installed products.
    std::ranges::stable_sort(candidates, isBetter);
    candidates.resize(std::min(candidates.size(), candidateLimit));

    return mapped<std::vector<ILokMatchSuggestion>>(candidates, [&](const Candidate& candidate) {
        // Product name and publisher are passed on as the row spells them, not in their normalised
        // forms.
        return ILokMatchSuggestion{license.productName, license.publisher, candidate.key, candidate.name,
                                   candidate.reason()};
    });
}

} // namespace wexla
