/*
 * Assigns a plug-in to one category. `classify` takes the user's override if there is one, and
 * otherwise prepares the name in searchable forms and returns the category of the first rule that
 * matches. Keywords are found either as whole words, which come from `camelCaseWords`, or anywhere
 * in the compacted text. `acusticaSuffix` is a separate route that reads the category from the
 * ending of a name.
 */
#include "PluginScanCore/Inventory/Classification.h"

#include "Support/Collections.h"
#include "Support/Text.h"

namespace wexla {
namespace {

// In characters, inclusive: "reverb" has 6 and must be a whole word, while "spanner" has 7 and may
// stand anywhere.
constexpr qsizetype longestWholeWordKeyword = 6;

/// Short keywords that are safe to find inside a longer word.
constexpr auto compactSafe = std::to_array<QStringView>({u"hoa", u"tape", u"lufs", u"varifi", u"room"});

// Longer endings precede the bare digits they contain. If "2" came before "mk2", "goldcompmk2"
// would shrink to "goldcompmk" and its "comp" would never be reached.
constexpr auto variantSuffixes = std::to_array<QStringView>(
    {u"x64", u"vsm", u"ultra", u"flat", u"live", u"zl", u"st", u"lp", u"ms", u"plus", u"pro",
     u"v2",  u"v3",  u"mk2",   u"mk3",  u"mk4",  u"1",  u"2",  u"3",  u"4",  u"5"});

struct CategorySuffix {
    QStringView suffix;
    PluginCategory category;
};

constexpr auto categorySuffixes = std::to_array<CategorySuffix>({
    {u"gainstation", PluginCategory::dynamics},
    {u"dees", PluginCategory::dynamics},
    {u"comp", PluginCategory::dynamics},
    {u"exp", PluginCategory::dynamics},
    {u"mb", PluginCategory::dynamics},
    {u"ds", PluginCategory::dynamics},
    {u"bus", PluginCategory::dynamics},
    {u"pre", PluginCategory::distortion},
    {u"eq", PluginCategory::eq},
});

struct ClassificationHaystack {
    KeywordHaystack name;
    KeywordHaystack nameAndVendor;
};

KeywordHaystack haystackOf(const QString& text)
{
    // The words are split before lowercasing, because the capitals mark where they begin.
    return {Text::compact(text), mapped<QStringList>(camelCaseWords(text), Text::lowercased)};
}

ClassificationHaystack classificationHaystack(const Plugin& plugin)
{
    const QString nameAndVendor = plugin.name + ' ' + plugin.manufacturer.value_or(QString());
    // The combined text is lowercased first, so capitals split nothing there and only separators
    // divide it into words.
    return {haystackOf(plugin.name), haystackOf(Text::lowercased(nameAndVendor))};
}

bool anyHits(const std::vector<ClassificationKeyword>& keywords, const KeywordHaystack& haystack)
{
    return std::ranges::any_of(keywords, [&](const auto& keyword) { return keyword.hits(haystack); });
}

bool matches(const ClassificationRule& rule, const Plugin& plugin, const ClassificationHaystack& haystack)
{
    // `customMatch` is tested before the call because calling an empty `std::function` throws.
    const bool isHit = anyHits(rule.keywords, haystack.name)
                       || anyHits(rule.vendorKeywords, haystack.nameAndVendor)
                       || (rule.customMatch && rule.customMatch(plugin));
    return isHit && !anyHits(rule.exclusions, haystack.name);
}

/// A capital starts a word after a small letter ("ProEQ"), or as the last of several ("EQEight").
bool startsCamelCaseWord(const QStringList& characters, qsizetype index)
{
    // The test for index 0 also guards the access to the previous character below.
    if (index == 0 || !Text::isUppercase(characters[index]))
        return false;
    const QString& previous = characters[index - 1];
    const bool isBeforeLowercase = index + 1 < characters.size() && Text::isLowercase(characters[index + 1]);
    return Text::isLowercase(previous) || (Text::isUppercase(previous) && isBeforeLowercase);
}

} // namespace

QStringList camelCaseWords(const QString& text)
{
    const QStringList characters = Text::characters(text);

    // Starting with one empty word keeps `last()` valid for the first letter. Separators leave
    // further empty words, which are removed at the end.
    QStringList words{QString()};
    for (qsizetype index = 0; index < characters.size(); ++index) {
        const bool isInWord = Text::isLetter(characters[index]) || Text::isNumber(characters[index]);
        if (!isInWord || startsCamelCaseWord(characters, index))
            words.emplaceBack();
        if (isInWord)
            words.last() += characters[index];
    }
    words.removeAll(QString());
    return words;
}

// "ir " equals its compact form once trimmed, so it must be a whole word; "ir loader" does not, so
// it may stand anywhere.
ClassificationKeyword::ClassificationKeyword(const char* lowercasedKeyword)
    : m_compact(Text::compact(lowercasedKeyword)),
      m_mustBeWholeWord(m_compact == Text::trimmed(lowercasedKeyword)
                        && m_compact.size() <= longestWholeWordKeyword && !contains(compactSafe, m_compact))
{}

bool ClassificationKeyword::hits(const KeywordHaystack& haystack) const
{
    return m_mustBeWholeWord ? haystack.words.contains(m_compact) : haystack.compact.contains(m_compact);
}

std::optional<PluginCategory> acusticaSuffix(const QString& name)
{
    // Only the part before the first blank counts; an empty name gives an empty word and no
    // category.
    QString word = Text::compact(name.split(u' ', Qt::SkipEmptyParts).value(0));
    const auto isEnding = [&](QStringView suffix) {
        // The word must be longer than the ending, so it never becomes empty and "Comp" alone has
        // no category.
        return word.size() > suffix.size() && word.endsWith(suffix);
    };

    // Repeats until no variant ending is left: "goldcompst2" loses "2", then "st", and "goldcomp"
    // ends in "comp".
    while (const QStringView* const variant = findFirst(variantSuffixes, isEnding))
        word.chop(variant->size());
    const auto* const row =
        findFirst(categorySuffixes, [&](const auto& entry) { return isEnding(entry.suffix); });
    return row ? std::optional(row->category) : std::nullopt;
}

PluginCategory classify(const Plugin& plugin, const CategoryOverrides& overrides)
{
    if (const auto chosen = lookUp(overrides, plugin.productKey()))
        return *chosen;

    const ClassificationHaystack haystack = classificationHaystack(plugin);
    const auto* const rule = findFirst(ClassificationRules::all(), [&](const auto& candidate) {
        return matches(candidate, plugin, haystack);
    });
    return rule ? rule->category : PluginCategory::unknown;
}

} // namespace wexla
