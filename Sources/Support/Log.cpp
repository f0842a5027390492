#include "Support/Log.h"

#include <QDebug>

namespace wexla {

void logLine(const QString& line)
{
    // A file name with a line break in it must not pass for a second entry.
    qWarning().noquote() << QString(line).replace(u'\n', u' ').replace(u'\r', u' ');
}

} // namespace wexla
