#pragma once

#include <QCoreApplication>

namespace wexla::test {

/// The application that was built with these tests.
inline QString executablePath()
{
    return QCoreApplication::applicationDirPath() + "/../QuendrelApp";
}

} // namespace wexla::test
