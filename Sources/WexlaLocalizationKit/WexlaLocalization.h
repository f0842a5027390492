#pragma once

#include "WexlaLocalizationKit/ResourceBundle.h"

#include <vector>

/// Text lookup for modules that ship a resource bundle of their own, in the language that the user
/// chose for the application. The application's own texts go through `localized`.
namespace wexla::WexlaLocalization {

inline constexpr auto languageKey = "AppLanguage";

QString currentLanguage();

std::optional<ResourceBundle> bundle(const QString& language, const ResourceBundle& base);

/// The bundles to search, in order: the language before English, the application before the module.
std::vector<ResourceBundle> candidates(const QString& language, const ResourceBundle& base);
std::vector<ResourceBundle> candidates(const QString& language, const ResourceBundle& appBase,
                                       const ResourceBundle& packageBase);

struct Options {
    std::optional<QString> table;
    std::optional<QString> language;
    std::optional<QString> fallback;
};

/// The first candidate's text for the key; otherwise the fallback or the empty text, never the key.
QString string(const QString& key, const Options& options, const ResourceBundle& base);
QString string(const QString& key, const Options& options, const ResourceBundle& appBase,
               const ResourceBundle& packageBase);

} // namespace wexla::WexlaLocalization
