#pragma once

#include "QuendrelApp/Model/Language/AppLanguage.h"
#include "WexlaLocalizationKit/ResourceBundle.h"

#include <QUrl>

#include <optional>

/// Finds the manual, "manual/<language code>.md" among the resources; failing that, the English one.
namespace wexla::HelpLocator {

std::optional<QUrl> userManualURL(AppLanguage language,
                                  const ResourceBundle& bundle = ResourceBundle::main());

/// The manual's Markdown, or a sentence that says that there is none.
QString userManual(AppLanguage language, const ResourceBundle& bundle = ResourceBundle::main());

} // namespace wexla::HelpLocator
