#include "Support/Collation.h"

namespace wexla {
namespace {

const QCollator& collator()
{
    thread_local const QCollator instance = [] {
        QCollator caseInsensitive(displayLocale());
        caseInsensitive.setCaseSensitivity(Qt::CaseInsensitive);
        return caseInsensitive;
    }();
    return instance;
}

} // namespace

QLocale displayLocale()
{
    const QLocale current;
    return current.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : current;
}

int Collation::compare(const QString& a, const QString& b)
{
    return collator().compare(a, b);
}

bool Collation::less(const QString& a, const QString& b)
{
    return compare(a, b) < 0;
}

QCollatorSortKey Collation::key(const QString& text)
{
    return collator().sortKey(text);
}

} // namespace wexla
