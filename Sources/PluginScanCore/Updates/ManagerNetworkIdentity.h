#pragma once

#include "Support/BuildSettings.h"

#include <QString>

namespace wexla::ManagerNetworkIdentity {

/// The "User-Agent" header of every request. It says nothing about the user or the machine.
inline QString userAgent()
{
    const QString version = BuildSettings::version;
    return QString("WEXLAManager/%1 (+%2)").arg(version.isEmpty() ? "CLI" : version, BuildSettings::website);
}

} // namespace wexla::ManagerNetworkIdentity
