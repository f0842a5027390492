#pragma once

#include "Support/RawValue.h"

#include <QString>

#include <optional>

namespace wexla {

/// The interface languages, in the order in which they are offered. The raw value is the code.
enum class SupportedLanguage { en, zhHant, zhHans, ja, ko, de, fr, es };

constexpr auto enumCases(SupportedLanguage)
{
    return std::to_array<EnumCase<SupportedLanguage>>({
        {SupportedLanguage::en, "en"},
        {SupportedLanguage::zhHant, "zh-Hant"},
        {SupportedLanguage::zhHans, "zh-Hans"},
        {SupportedLanguage::ja, "ja"},
        {SupportedLanguage::ko, "ko"},
        {SupportedLanguage::de, "de"},
        {SupportedLanguage::fr, "fr"},
        {SupportedLanguage::es, "es"},
    });
}

/// The language's own name for itself.
QString displayName(SupportedLanguage language);

/// The name of its folder among the resources, without the extension.
QString lprojName(SupportedLanguage language);

/// The code of the supported language that the text spells: "zh_hant" gives "zh-Hant". A region
/// makes it another language, so "en-US" gives nothing.
std::optional<QString> canonicalCode(const QString& text);

} // namespace wexla
