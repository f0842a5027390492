#include "Platform/SystemLog.h"

#include <QString>

#include <syslog.h>

namespace wexla {
namespace {

QtMessageHandler previousHandler = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg)
        ::syslog(LOG_USER | LOG_NOTICE, "%s", qUtf8Printable(message));
    previousHandler(type, context, message);
}

} // namespace

void connectSystemLog()
{
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(handleMessage);
}

} // namespace wexla
