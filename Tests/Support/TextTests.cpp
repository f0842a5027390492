/*
 * Checks the text helpers, which work on what a reader sees as a character and treat canonically
 * equivalent spellings as equal, and with them sorting, trimming, strict decoding and the wording
 * of sizes. The Base64 decoder gets both chosen cases and a comparison with Qt's decoder over
 * generated texts.
 */
#include "Helpers/Testing.h"
#include "Support/Base64.h"
#include "Support/Collation.h"
#include "Support/Formatting.h"
#include "Support/Text.h"

#include <random>

namespace wexla::test {
namespace {

using testing::ElementsAre;

TEST(Text, ACharacterIsAGraphemeCluster)
{
    const QString text = "e\u0301👩‍👩‍👧\r\nx";
    EXPECT_THAT(Text::characters(text), ElementsAre("e\u0301", "👩‍👩‍👧", "\r\n", "x"));
    EXPECT_EQ(Text::prefix(text, 2), "e\u0301👩‍👩‍👧");
    EXPECT_EQ(Text::prefix(text, 99), text);
    // Of three bytes and eighteen.
    EXPECT_EQ(Text::prefixWithinUtf8Bytes(text, 2), "");
    // Both clusters need 3 + 18 = 21 bytes. At 20 the whole second one is left out, not just its
    // last part.
    EXPECT_EQ(Text::prefixWithinUtf8Bytes(text, 20), "e\u0301");
    EXPECT_EQ(Text::prefixWithinUtf8Bytes(text, 21), "e\u0301👩‍👩‍👧");
    EXPECT_EQ(Text::prefixWithinUtf8Bytes(text, 99), text);
}

TEST(Text, CanonicallyEquivalentTextsAreOneText)
{
    EXPECT_TRUE(Text::equal("Cafe\u0301", "Café"));
    // Case, spaces and punctuation go, and the accent is composed; letters of any script and
    // number signs such as ½ stay.
    EXPECT_EQ(Text::compact("CAFE\u0301-Ñ 残響 ½!"), "caféñ残響½");
    EXPECT_TRUE(Text::containsIgnoringCase("GRÖSSE", "gro\u0308ße"));
    // Unlike QString, which finds an empty text everywhere.
    EXPECT_FALSE(Text::contains("anything", ""));
}

TEST(Text, PlainOrderIsByCodePointAndPeoplesOrderIsNot)
{
    // In UTF-16 the emoji's surrogates would sort before U+FF21.
    EXPECT_THAT(Text::sorted({"🎸", "\uFF21", "b", "Z"}), ElementsAre("Z", "b", "\uFF21", "🎸"));
    // Canonically equivalent texts sort as one, in the order they came.
    EXPECT_THAT(Text::sorted({"Cafe\u0301 b", "Café", "Cafe\u0301"}),
                ElementsAre("Café", "Cafe\u0301", "Cafe\u0301 b"));
    // By code point "é" would come after "Z".
    EXPECT_TRUE(Collation::less("école", "Zoo"));
    EXPECT_EQ(Collation::compare("Alpha", "alpha"), 0);
}

TEST(Text, TrimmingSpacesKeepsLineBreaks)
{
    // The no-break space counts as a space. At the end, trimming stops at the line break.
    EXPECT_EQ(Text::trimmedSpaces("\t\u00A0 a\n "), "a\n");
    EXPECT_EQ(Text::trimmed("\t\u00A0 a\n "), "a");
}

TEST(Text, DecodersRefuseWhatQtWouldRepair)
{
    // A byte that starts nothing, a sequence cut short, an overlong null and an encoded surrogate.
    for (const char* bytes : {"\xFF", "a\xC3", "\xC0\x80", "\xED\xA0\x80"})
        EXPECT_EQ(Text::fromUtf8(bytes), std::nullopt);
    // Padding missing or in the wrong place, a space, the URL alphabet, two encodings in a row,
    // and letters outside ASCII.
    for (const char* text : {"YQ", "YQ=a", "Y Q=", "YQ-_", "YQ==YQ==", "éééé"})
        EXPECT_EQ(Base64::decode(text), std::nullopt) << text;
    EXPECT_EQ(Base64::decode("YQ=="), "a");
}

TEST(Text, Base64DecodesAsQtsStrictDecoderDoes)
{
    // The fixed seed makes every run try the same texts.
    std::minstd_rand random(3);
    const std::string_view alphabet = "ABCDQRSTYZabqrwz0189+/=-_ \n";
    for (int round = 0; round < 20000; ++round) {
        // A multiple of four up to 12, and in about half of the rounds 0 to 3 more, so that many
        // texts have a valid length.
        QByteArray text(static_cast<qsizetype>(random() % 4 * 4 + random() % 2 * (random() % 4)), ' ');
        for (char& byte : text)
            byte = random() % 8 ? alphabet[random() % 16] : alphabet[random() % alphabet.size()];
        const auto strict = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        // Text without its padding is refused here, like "YQ" above, so the expected result also
        // needs a length divisible by four.
        const std::optional<QByteArray> expected =
            strict && text.size() % 4 == 0 ? std::optional(*strict) : std::nullopt;
        ASSERT_EQ(Base64::decodeBytes(text), expected) << text.toStdString();
        ASSERT_EQ(Base64::decode(QString::fromLatin1(text)), expected) << text.toStdString();
    }
}

TEST(Formatting, SizesAreDecimalAndNeverRoundUpToAThousand)
{
    // 999,600 bytes would round to 1000 KB and so move up to 1 MB. Kilobytes have no decimals,
    // megabytes up to one and gigabytes up to two.
    const std::pair<qint64, const char*> cases[] = {
        {1, "1 byte"},     {999, "999 bytes"},      {48'400, "48 KB"},
        {999'600, "1 MB"}, {12'440'000, "12.4 MB"}, {1'254'000'000, "1.25 GB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Formatting::byteCount(bytes), text);
}

} // namespace
} // namespace wexla::test
