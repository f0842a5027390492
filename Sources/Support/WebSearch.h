#pragma once

#include <QString>

namespace wexla {

/// The address of a web search for the text: where the user is sent when a vendor's own page is not known.
QString webSearchAddress(const QString& text);

} // namespace wexla
