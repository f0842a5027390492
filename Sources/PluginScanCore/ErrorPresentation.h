#pragma once

#include "WexlaLocalizationKit/FormatString.h"

#include <exception>
#include <optional>
#include <variant>

namespace wexla {

/// A message to look up by its English text and, if there are arguments, to fill.
struct LocalizableMessage {
    QString key;
    FormatArguments arguments;
};

/// A message that the failing operation wrote in full.
struct PassthroughMessage {
    QString text;
};

using ErrorPresentation = std::variant<LocalizableMessage, PassthroughMessage>;

/// For the errors of file moves, vault transfers and vault attachments; nothing for any other.
std::optional<ErrorPresentation> errorPresentation(const std::exception& error);

/// The reason to show the user: the error's presentation in their language, or else its description.
QString errorMessage(const std::exception& error);

} // namespace wexla
