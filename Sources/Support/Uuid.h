#pragma once

#include <QUuid>

namespace wexla {

/// A new random identifier in the form that stored records use: upper case, without braces.
inline QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

/// Whether the text is one that `newUuid` could have made.
inline bool isUuid(const QString& text)
{
    return text.size() == 36 && !QUuid::fromString(text).isNull() && text == text.toUpper();
}

} // namespace wexla
