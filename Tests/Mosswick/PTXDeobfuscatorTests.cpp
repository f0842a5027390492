#include "Helpers/Testing.h"
#include "Mosswick/PTXDeobfuscator.h"

namespace wexla::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::Each;

TEST(PTXDeobfuscator, TypeOneStepsTheKeyAtEveryByteAfterTheHeader)
{
    // 53 × 3 = 159.
    const Bytes key = PTXDeobfuscator::apply(Bytes(300), 1, 159);

    EXPECT_THAT(Bytes(key.begin(), key.begin() + 20), Each(0));
    EXPECT_EQ((Bytes{key[20], key[21], key[86], key[256], key[299]}), (Bytes{60, 63, 2, 0, 129}));
}

TEST(PTXDeobfuscator, TypeFiveStepsTheKeyEvery4096Bytes)
{
    // 11 × 200 = 2200, which is −104 modulo 256.
    const Bytes key = PTXDeobfuscator::apply(Bytes(8193), 5, 104);

    EXPECT_THAT(Bytes(key.begin(), key.begin() + 4096), Each(0));
    EXPECT_EQ((Bytes{key[4096], key[8191], key[8192]}), (Bytes{200, 200, 144}));
}

TEST(PTXDeobfuscator, EveryValueHasAKeyThatUndoesItself)
{
    const Bytes clear(4200, 0x5A);
    for (const std::uint8_t type : {1, 5}) {
        for (int value = 1; value < 256; ++value) {
            const Bytes scrambled = PTXDeobfuscator::apply(clear, type, value);
            ASSERT_NE(scrambled, clear);
            ASSERT_EQ(PTXDeobfuscator::apply(scrambled, type, value), clear);
        }
    }
}

TEST(PTXDeobfuscator, LengthIsTestedBeforeType)
{
    const auto refusal = [](std::size_t size) {
        return thrown<PTXDeobfuscatorError>([&] { PTXDeobfuscator::apply(Bytes(size), 2, 0); });
    };
    EXPECT_EQ(refusal(19), PTXDeobfuscatorError::tooShort());
    EXPECT_EQ(refusal(20), PTXDeobfuscatorError::unknownXorType(2));
}

} // namespace
} // namespace wexla::test
