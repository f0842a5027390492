/*
 * Looks up a text through an ordered list of bundles and returns the first match. The `string`
 * overloads go through `search`, which walks the same `searchOrder` that `candidates` exposes.
 * Tables are not kept between calls, so each lookup loads those it visits again.
 */
#include "WexlaLocalizationKit/WexlaLocalization.h"

#include "Platform/UserDefaults.h"
#include "Support/Collections.h"

namespace wexla::WexlaLocalization {
namespace {

using Bundles = std::vector<ResourceBundle>;

// Language outranks base. For "de" with an application and a package base, the order is "de" in
// both, "en" in both, then the package base itself. `bases` must not be empty, because its last
// element is always added.
Bundles searchOrder(const QString& language, const Bundles& bases)
{
    QStringList languages{language, "en"};
    // For "en" this avoids searching the same folders twice.
    languages.removeDuplicates();

    Bundles order;
    for (const QString& code : languages) {
        for (const ResourceBundle& base : bases) {
            if (const auto folder = bundle(code, base))
                order.push_back(*folder);
        }
    }
    order.push_back(bases.back());
    return order;
}

std::optional<QString> present(const QString& key, const std::optional<QString>& table,
                               const ResourceBundle& candidate)
{
    return lookUp(candidate.stringTable(table.value_or(ResourceBundle::defaultTable)), key);
}

QString search(const QString& key, const Options& options, const Bundles& bases)
{
    for (const ResourceBundle& candidate : searchOrder(options.language.value_or(currentLanguage()), bases)) {
        if (const auto text = present(key, options.table, candidate))
            return *text;
    }
    // Without a fallback the result is a null text, not the key as in `localized`.
    return options.fallback.value_or(QString());
}

} // namespace

QString currentLanguage()
{
    return UserDefaults::standard().text(languageKey).value_or("en");
}

std::optional<ResourceBundle> bundle(const QString& language, const ResourceBundle& base)
{
    return base.localization(language);
}

Bundles candidates(const QString& language, const ResourceBundle& base)
{
    return searchOrder(language, {base});
}

Bundles candidates(const QString& language, const ResourceBundle& appBase, const ResourceBundle& packageBase)
{
    return searchOrder(language, {appBase, packageBase});
}

QString string(const QString& key, const Options& options, const ResourceBundle& base)
{
    return search(key, options, {base});
}

QString string(const QString& key, const Options& options, const ResourceBundle& appBase,
               const ResourceBundle& packageBase)
{
    return search(key, options, {appBase, packageBase});
}

} // namespace wexla::WexlaLocalization
