#include "Fuzz/Targets/FuzzTargets.h"
#include "Helpers/Testing.h"

namespace wexla::test {
namespace {

// A seed that is refused would leave the fuzzer knocking at its format's header.
TEST(FuzzTargets, EachAcceptsItsSeeds)
{
    const LogCapture log;
    for (const FuzzTarget& target : fuzzTargets()) {
        for (const QByteArray& seed : target.seeds())
            EXPECT_EQ(thrownDescription([&] { target.read(seed); }), std::nullopt) << target.name;
    }
}

} // namespace
} // namespace wexla::test
