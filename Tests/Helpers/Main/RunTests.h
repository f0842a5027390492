#pragma once

#include "Helpers/Scratch.h"

#include <gmock/gmock.h>

namespace wexla::test {

/// Runs the tests in English and UTC, whatever the machine is set to, and never in the real home.
template <class Application>
int runTests(int argc, char** argv)
{
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    const Scratch outsideTests;

    testing::InitGoogleMock(&argc, argv);
    Scratch::installForEveryTest();
    const Application application(argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace wexla::test
