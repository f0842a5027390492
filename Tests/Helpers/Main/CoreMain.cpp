/*
 * Runs the tests with an event loop but no graphical interface.
 */
#include "Helpers/Main/RunTests.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return wexla::test::runTests<QCoreApplication>(argc, argv);
}
