#pragma once

#include "Support/BuildSettings.h"

#include <QString>

namespace wexla::ManagerNetworkIdentity {

/// The "User-Agent" header of every request. It says nothing about the user or the machine.
inline QString userAgent()
{
    return QString("WEXLAManager/%1 (+%2)").arg(BuildSettings::version, BuildSettings::website);
}

} // namespace wexla::ManagerNetworkIdentity
