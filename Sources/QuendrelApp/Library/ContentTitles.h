#pragma once

#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {

/// The filter shows the table or the cards; any other has a screen of its own.
bool isListFilter(const Filter& filter);

/// The name of the filter, in the sidebar and above its content.
QString contentTitle(const ScanModel& model, const Filter& filter);
QString contentSubtitle(const ScanModel& model, const Filter& filter);

} // namespace wexla
