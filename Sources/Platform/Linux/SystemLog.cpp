#include "Platform/SystemLog.h"

#include <QString>

#include <syslog.h>

namespace wexla {
namespace {

QtMessageHandler previousHandler = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool isError = type == QtCriticalMsg || type == QtFatalMsg;
    if (type != QtDebugMsg)
        ::syslog(LOG_USER | (isError ? LOG_ERR : LOG_NOTICE), "%s", qUtf8Printable(message));
    previousHandler(type, context, message);
}

} // namespace

void connectSystemLog()
{
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(handleMessage);
}

} // namespace wexla
