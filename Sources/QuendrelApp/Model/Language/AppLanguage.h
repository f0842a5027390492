#pragma once

#include "PluginScanCore/Preferences/LanguagePreferenceTransaction.h"
#include "PluginScanCore/Preferences/SupportedLanguage.h"

#include <QLocale>

#include <optional>
#include <vector>

namespace wexla {

/// An interface language, and the user's stored choice of one.
class AppLanguage {
public:
    static const AppLanguage english, traditionalChinese, simplifiedChinese, japanese, korean, german, french,
        spanish;

    constexpr explicit AppLanguage(SupportedLanguage language) : m_language(language) {}
    /// Only for one of the eight codes, spelled exactly.
    static std::optional<AppLanguage> fromRawValue(const QString& code);
    static std::vector<AppLanguage> allCases();

    /// The code: "zh-Hant".
    QString rawValue() const;
    /// The language's own name for itself.
    QString displayName() const;
    /// The language as it is written in the user's region, where it is written there at all.
    QLocale locale() const;

    /// The stored choice, or English.
    static AppLanguage selected();

    /// Gives the process the texts and the default locale of the stored choice. Until the user has
    /// made one that is English, whatever the system's language. Call it before any text is shown.
    static void configureLaunchLanguage();

    /// Stores this language for the next launch; false if it did not reach the disk.
    [[nodiscard]] bool select() const;
    static LanguagePreferenceSnapshot preferenceSnapshot();
    [[nodiscard]] static bool rollbackPreference(const LanguagePreferenceSnapshot& snapshot);

    bool operator==(const AppLanguage&) const = default;

private:
    SupportedLanguage m_language;
};

inline constexpr AppLanguage AppLanguage::english{SupportedLanguage::en};
inline constexpr AppLanguage AppLanguage::traditionalChinese{SupportedLanguage::zhHant};
inline constexpr AppLanguage AppLanguage::simplifiedChinese{SupportedLanguage::zhHans};
inline constexpr AppLanguage AppLanguage::japanese{SupportedLanguage::ja};
inline constexpr AppLanguage AppLanguage::korean{SupportedLanguage::ko};
inline constexpr AppLanguage AppLanguage::german{SupportedLanguage::de};
inline constexpr AppLanguage AppLanguage::french{SupportedLanguage::fr};
inline constexpr AppLanguage AppLanguage::spanish{SupportedLanguage::es};

} // namespace wexla
