/*
 * Checks how the JSON reader tells an absent value from one of the wrong type, and how dates are
 * written and read. A date counts seconds from the start of 2001 in UTC, so 762,523,200 is noon on
 * 1 March 2025.
 */
#include "Helpers/Testing.h"
#include "Support/Json.h"

namespace wexla::test {
namespace {

TEST(Json, MissingAndNullAreAbsentButAWrongTypeIsAnError)
{
    const JsonReader json =
        Json::parse(R"({"null": null, "text": "secret", "real": 1.5, "big": 9007199254740993})");

    EXPECT_EQ(json["missing"].optional<QString>(), std::nullopt);
    EXPECT_EQ(json["null"].valueOr(7), 7);
    // This is 2^53 + 1, which a double cannot hold: read through one, it would end in 2.
    EXPECT_EQ(json["big"].as<qint64>(), 9007199254740993);

    EXPECT_THROW(json["null"].as<QString>(), JsonError);
    EXPECT_THROW(json["real"].as<qint64>(), JsonError);
    EXPECT_THROW(json["big"].as<int>(), JsonError);
    EXPECT_THROW(json["text"]["member"], JsonError);
    // The message names the member but does not quote its value.
    EXPECT_EQ(thrownDescription([&] { json["text"].valueOr(false); }),
              "The value of \"text\" is not true or false.");
}

TEST(Json, DatesKeepTheirFractionAsNumbersAndLoseItAsText)
{
    const std::vector dates{Date{762'523'200.123456}};
    EXPECT_EQ(Json::decode<std::vector<Date>>(Json::encode(dates, JsonLayout::compact)), dates);
    EXPECT_EQ(Json::encode(dates, JsonLayout::compact, JsonDates::iso8601), R"(["2025-03-01T12:00:00Z"])");
}

TEST(Json, OnlyAWholeInternetDateIsADate)
{
    // 13:00 at one hour ahead of UTC is 12:00 UTC.
    EXPECT_EQ(Date::fromIso8601("2025-03-01T13:00:00+01:00"), Date{762'523'200});
    for (const char* text :
         {"2025-03-01", "2025-03-01T12:00:00", "2025-03-01T12:00:00.5Z", "2025-02-30T12:00:00Z"})
        EXPECT_EQ(Date::fromIso8601(text), std::nullopt) << text;
    // A date beyond four-digit years is held at the last second of 9999.
    EXPECT_EQ(Date{1e300}.iso8601(), "9999-12-31T23:59:59Z");
}

} // namespace
} // namespace wexla::test
