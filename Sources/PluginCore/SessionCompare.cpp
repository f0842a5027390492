/*
 * Judges one plug-in of a session against what is installed. classify asks the engine in Index
 * first, then the stock list for the session's extension, and last the two tables of names that
 * ignore the vendor; the first step with an answer ends the search. Helpers that may have no
 * answer return an empty optional, which hands the decision to the next step.
 */
#include "PluginCore/SessionCompare.h"

#include "PluginCore/DawStock.h"
#include "Support/Collections.h"
#include "Support/Text.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla::SessionCompare {
namespace {

/// Spelled out, since each is a key of the string tables.
constexpr auto builtInReasons = std::to_array<const char*>({
    localizationKey("Cubase built-in"),
    localizationKey("Nuendo built-in"),
    localizationKey("REAPER built-in"),
    localizationKey("Logic Pro built-in"),
});

// The three outcomes of the search by name, from the closest match to none; which set applies
// depends on whether the session names a vendor.
struct NameReasons {
    const char* sameName;
    const char* sameFamily;
    const char* nothing;
};

constexpr NameReasons withoutVendor{
    localizationKey("Name-only match — the session carries no vendor"),
    localizationKey("Similar name installed — the session carries no vendor"),
    localizationKey("No installed plugin with this name"),
};

constexpr NameReasons withVendor{
    localizationKey("Name matches an installed plugin from a different vendor"),
    localizationKey("Similar name installed under a different vendor — version may also differ"),
    localizationKey("No installed match by bundle ID or vendor + name"),
};

/// The bytes of a third-party plug-in's name that a format keeps, where it keeps only the start.
std::optional<qsizetype> nameLengthKept(const QString& ext)
{
    return ext == u"logicx" ? std::optional<qsizetype>(12) : std::nullopt;
}

void keepFirst(QHash<QString, QString>& names, const QString& key, const QString& name)
{
    // An empty key would lump unrelated products together, and insert alone would replace the
    // earlier name.
    if (!key.isEmpty() && !names.contains(key))
        names.insert(key, name);
}

std::optional<Verdict> verdictOf(const MatchResult& match)
{
    const auto found = Text::nonEmpty(match.found.join(", "));
    switch (match.kind) {
    case MatchResult::Kind::installed:
        return Verdict{Status::installed, localizationKey("Matched in your library"), found};
    case MatchResult::Kind::nameMatch:
        return Verdict{Status::needsReview, localizationKey("Name match — verify it's the same product"),
                       found};
    case MatchResult::Kind::differentVersion:
        return Verdict{Status::needsReview,
                       localizationKey("Same product family installed — version may differ"), found};
    case MatchResult::Kind::wavesShell:
        return Verdict{Status::installed, localizationKey("Available via WaveShell")};
    case MatchResult::Kind::proToolsStock:
        return Verdict{Status::installed, localizationKey("Pro Tools built-in")};
    // Missing is no verdict yet: the empty result lets classify go on to the stock list and the
    // names.
    case MatchResult::Kind::missing:
        break;
    }
    return std::nullopt;
}

/// Pro Tools has no row here: the engine has already judged its stock plug-ins, by a stricter list.
std::optional<Verdict> stockVerdict(const QString& vendor, const QString& name, const QString& ext)
{
    const auto daw = DawStock::builtIn(ext, vendor, name);
    // The reason has to be a listed key, so a program whose phrase is not among builtInReasons
    // gets no verdict here.
    if (!daw || !contains(builtInReasons, *daw + " built-in"))
        return std::nullopt;
    return Verdict{Status::installed, *daw + " built-in"};
}

Verdict verdictAcrossVendors(const ProductRef& ref, const Index& index)
{
    // The tables hold no empty key, so without this test the entry could end up as missing instead
    // of up for review.
    if (ref.product.isEmpty())
        return {Status::needsReview, localizationKey("Unrecognized session entry")};

    const NameReasons& reasons = ref.vendor.isEmpty() ? withoutVendor : withVendor;
    // The full product key goes before the family key, as a match by family is the weaker one and
    // would hide an exact one.
    if (const auto name = lookUp(index.nameTokens, ref.product))
        return {Status::needsReview, reasons.sameName, name};
    if (const auto name = lookUp(index.nameFamilyTokens, PluginIdentity::family(ref.product)))
        return {Status::needsReview, reasons.sameFamily, name};
    return {Status::missing, reasons.nothing};
}

} // namespace

Index::Index(const std::vector<InstalledItem>& items, bool hasWaveShell) : engine(items, hasWaveShell)
{
    // Order matters: of items that share a key, the first one's name is what a verdict shows as
    // detail.
    for (const InstalledItem& item : items) {
        const QString product = PluginIdentity::product(item.name, item.vendor);
        keepFirst(nameTokens, product, item.name);
        keepFirst(nameFamilyTokens, PluginIdentity::family(product), item.name);
    }
}

Verdict classify(const QString& vendor, const QString& name, const std::optional<QString>& bundleID,
                 const QString& ext, const Index& index)
{
    if (const auto verdict = verdictOf(index.engine.classify(vendor, name, bundleID, nameLengthKept(ext))))
        return *verdict;
    // An overlong name stops here, before the stock list and the name tables, though the engine
    // has already had its chance to match it.
    if (InstalledIndex::hasOverlongName(vendor, name))
        return {Status::missing, (vendor.isEmpty() ? withoutVendor : withVendor).nothing};
    if (const auto verdict = stockVerdict(vendor, name, ext))
        return *verdict;
    return verdictAcrossVendors(ProductRef::of(vendor, name), index);
}

} // namespace wexla::SessionCompare
