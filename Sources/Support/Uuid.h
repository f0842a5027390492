#pragma once

#include <QUuid>

namespace wexla {

/// A new random identifier in the form that stored records use: upper case, without braces.
inline QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace wexla
