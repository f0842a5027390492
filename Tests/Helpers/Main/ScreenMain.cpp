/*
 * Selects the offscreen platform before `QApplication` is created, which reads it.
 */
#include "Helpers/Main/RunTests.h"

#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return wexla::test::runTests<QApplication>(argc, argv);
}
