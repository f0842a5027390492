#pragma once

#include <QCollator>
#include <QLocale>

namespace wexla {

/// The locale for everything shown to people. A system set to "C" has no rules for sorting or for
/// writing dates, so American English stands in for it.
QLocale displayLocale();

/// The order in which people expect names: that of their locale, ignoring case.
namespace Collation {

int compare(const QString& a, const QString& b);
bool less(const QString& a, const QString& b);

/// Compares as its text does, only faster: `sortByKey(names, Collation::key)`.
QCollatorSortKey key(const QString& text);

} // namespace Collation
} // namespace wexla
