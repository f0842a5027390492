/*
 * Keeps the user's language choice in the user defaults under two keys, a language list and a flag
 * that a choice was made, plus a copy of the code for the localization kit. At launch the stored
 * list is read back and turned into the process language and the default locale. Storing and
 * rolling back both go through the transaction, and the copy is written only after that has
 * succeeded.
 */
#include "QuendrelApp/Model/Language/AppLanguage.h"

#include "Platform/UserDefaults.h"
#include "Support/Collections.h"
#include "Support/Text.h"
#include "WexlaLocalizationKit/Localized.h"
#include "WexlaLocalizationKit/WexlaLocalization.h"

namespace wexla {
namespace {

constexpr auto languagesKey = "AppleLanguages";
constexpr auto chosenKey = "wexlaLanguageChosen";

bool synchronize()
{
    return UserDefaults::standard().synchronize();
}

// Empty for a missing list as well as for one without entries, so callers need not tell the two
// apart.
QString firstOf(const std::optional<QStringList>& languages)
{
    return languages ? languages->value(0) : QString();
}

/// The localization kit reads the choice from a key of its own.
void writeMirror(const QString& code)
{
    UserDefaults::standard().set(WexlaLocalization::languageKey, Text::nonEmpty(code));
}

} // namespace

std::optional<AppLanguage> AppLanguage::fromRawValue(const QString& code)
{
    return std::optional<AppLanguage>(wexla::fromRawValue<SupportedLanguage>(code));
}

std::vector<AppLanguage> AppLanguage::allCases()
{
    return mapped<std::vector<AppLanguage>>(wexla::allCases<SupportedLanguage>(),
                                            [](SupportedLanguage language) { return AppLanguage(language); });
}

QString AppLanguage::rawValue() const
{
    return wexla::rawValue(m_language);
}

QString AppLanguage::displayName() const
{
    return wexla::displayName(m_language);
}

QLocale AppLanguage::locale() const
{
    const QLocale plain(rawValue());
    // Qt answers with another locale when it has no data for a combination, so the result is
    // compared with what was asked for. German in Switzerland stays Swiss German; Japanese in
    // Switzerland comes back with another territory, and plain Japanese is used.
    const QLocale::Territory region = QLocale::system().territory();
    const QLocale regional(plain.language(), plain.script(), region);
    return regional.territory() == region && regional.script() == plain.script() ? regional : plain;
}

AppLanguage AppLanguage::selected()
{
    return fromRawValue(firstOf(UserDefaults::standard().texts(languagesKey))).value_or(english);
}

void AppLanguage::configureLaunchLanguage()
{
    UserDefaults& defaults = UserDefaults::standard();
    // Without the flag the list may be the system's own, which `selected` would take for the
    // user's choice.
    if (!defaults.boolean(chosenKey).value_or(false))
        defaults.set(languagesKey, QStringList{english.rawValue()});

    // Has to follow the write above, or a first launch would still read the old list.
    const AppLanguage language = selected();
    writeMirror(language.rawValue());
    setProcessLanguage(lprojName(language.m_language));
    QLocale::setDefault(language.locale());
}

bool AppLanguage::select() const
{
    if (!LanguagePreferenceTransaction::persist(rawValue(), UserDefaults::standard(), languagesKey, chosenKey,
                                                synchronize))
        return false;
    writeMirror(rawValue());
    return true;
}

LanguagePreferenceSnapshot AppLanguage::preferenceSnapshot()
{
    return LanguagePreferenceTransaction::snapshot(UserDefaults::standard(), languagesKey, chosenKey);
}

bool AppLanguage::rollbackPreference(const LanguagePreferenceSnapshot& snapshot)
{
    if (!LanguagePreferenceTransaction::rollback(snapshot, UserDefaults::standard(), languagesKey, chosenKey,
                                                 synchronize))
        return false;
    writeMirror(firstOf(snapshot.languages));
    return true;
}

} // namespace wexla
