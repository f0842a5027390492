#include "Support/Log.h"

#include <QDebug>

namespace wexla {

void logLine(const QString& line, LogLevel level)
{
    // A file name with a line break in it must not pass for a second entry.
    const QString oneLine = QString(line).replace(u'\n', u' ').replace(u'\r', u' ');
    if (level == LogLevel::error)
        qCritical().noquote() << oneLine;
    else
        qWarning().noquote() << oneLine;
}

} // namespace wexla
