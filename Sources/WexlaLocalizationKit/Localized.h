#pragma once

#include "WexlaLocalizationKit/FormatString.h"

namespace wexla {

/// The application's text for the key in the process's language, or else the key itself. Only with
/// arguments is it a format string, filled in the user's locale.
QString localized(const QString& key, const FormatArguments& arguments);

template <std::convertible_to<FormatArgument>... Arguments>
QString localized(const QString& key, const Arguments&... arguments)
{
    return localized(key, FormatArguments{FormatArgument(arguments)...});
}

/// Marks a key that is stored now and looked up later. Every key stands as a literal directly inside
/// `localized(` or `localizationKey(`, which is how the tests find those that a string table lacks.
constexpr const char* localizationKey(const char* key)
{
    return key;
}

/// Chooses the string table of `localized`. Start-up calls it before there is a window; until then,
/// and for a language without a table, the texts are English.
void setProcessLanguage(const QString& language);

/// The language of the string table that is really in use.
QString processLanguage();

} // namespace wexla
