/*
 * Asks QSysInfo afresh on each call; the architecture is that of the running CPU, not the build's
 * target.
 */
#include "Platform/Host.h"

#include "Support/Text.h"

#include <QSysInfo>

namespace wexla::Host {

std::optional<QString> name()
{
    return Text::nonEmpty(QSysInfo::machineHostName());
}

QString operatingSystem()
{
    return QSysInfo::prettyProductName();
}

QString architecture()
{
    return QSysInfo::currentCpuArchitecture();
}

} // namespace wexla::Host
