/*
 * Maps the supported languages to their display names, folder names and codes, and maps loosely
 * spelled text back to a code.
 */
#include "PluginScanCore/Preferences/SupportedLanguage.h"

#include "Support/Text.h"

namespace wexla {
namespace {

/// In the order of `SupportedLanguage`.
constexpr std::array displayNames{"English", "繁體中文", "简体中文", "日本語",
                                  "한국어",  "Deutsch",  "Français", "Español"};
// This catches a missing name but not two in the wrong order, since `displayName` uses the enum
// value as the index.
static_assert(displayNames.size() == allCases<SupportedLanguage>().size());

} // namespace

QString displayName(SupportedLanguage language)
{
    return displayNames.at(static_cast<std::size_t>(language));
}

QString lprojName(SupportedLanguage language)
{
    return rawValue(language);
}

std::optional<QString> canonicalCode(const QString& text)
{
    // "ZH_Hans" becomes "zh-hans", which equals the lowercased raw value, and "zh-Hans" is
    // returned.
    const QString wanted = Text::lowercased(text).replace(u'_', u'-');
    for (const SupportedLanguage language : allCases<SupportedLanguage>()) {
        if (rawValue(language).toLower() == wanted)
            return rawValue(language);
    }
    return std::nullopt;
}

} // namespace wexla
