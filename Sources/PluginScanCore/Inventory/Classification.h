#pragma once

#include "PluginScanCore/Inventory/Plugin.h"
#include "PluginScanCore/Inventory/PluginCategory.h"

#include <functional>
#include <vector>

namespace wexla {

/// "FabFilter Pro-Q 3" gives "Fab", "Filter", "Pro", "Q", "3"; "EQEight" gives "EQ", "Eight".
QStringList camelCaseWords(const QString& text);

/// A text in the two lower-case forms in which keywords are looked for.
struct KeywordHaystack {
    QString compact;
    QStringList words;
};

/// A phrase or a long keyword may stand anywhere in a name; a short one must be a whole word, or
/// "eq" would be found in "Sequencer".
class ClassificationKeyword {
public:
    ClassificationKeyword(const char* lowercasedKeyword);

    bool hits(const KeywordHaystack& haystack) const;

private:
    QString m_compact;
    bool m_mustBeWholeWord;
};

struct ClassificationRule {
    PluginCategory category;
    /// Looked for in the name; one is enough.
    std::vector<ClassificationKeyword> keywords;
    /// Any of these in the name hands the plug-in on to the later rules.
    std::vector<ClassificationKeyword> exclusions;
    /// Looked for in name and vendor together.
    std::vector<ClassificationKeyword> vendorKeywords;
    std::function<bool(const Plugin&)> customMatch;
};

namespace ClassificationRules {

/// The first rule that matches decides, so their order is part of their meaning.
const std::vector<ClassificationRule>& all();

} // namespace ClassificationRules

/// Acustica names a suite's modules by an ending: "GoldComp2" is dynamics and "RubyPre" distortion.
std::optional<PluginCategory> acusticaSuffix(const QString& name);

/// The user's choice for the product if there is one, else what the rules make of its name.
PluginCategory classify(const Plugin& plugin, const CategoryOverrides& overrides = {});

} // namespace wexla
