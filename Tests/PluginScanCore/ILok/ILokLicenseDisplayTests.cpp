/*
 * Checks how the free text of a licence list is read for display: a status from its words and a
 * pair of activation counts from a fixed phrase, with no value when the text does not fit.
 */
#include "Helpers/Testing.h"
#include "PluginScanCore/ILok/ILokLicenseDisplay.h"

namespace wexla::test {
namespace {

using ILokLicenseDisplay::ActivationCounts;
using ILokLicenseDisplay::Status;

TEST(ILokLicenseDisplay, ANegatedActiveIsNotActive)
{
    // A negated active is ignored but does not end the search, so "Inactive (expired)" still gives
    // expired. Extra spaces after Not do not hide the negation.
    const std::pair<QString, std::optional<Status>> cases[] = {
        {"ACTIVE (deposited)", Status::active},
        {"Plugin active", Status::active},
        {"Expired", Status::expired},
        {"surrender pending", Status::surrendered},
        {"Inactive (expired)", Status::expired},
        {"Inactive", std::nullopt},
        {"Not  Active", std::nullopt},
        {"no longer active", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, status] : cases)
        EXPECT_EQ(ILokLicenseDisplay::status(text), status) << text;
}

TEST(ILokLicenseDisplay, ReadsActivationCounts)
{
    EXPECT_EQ(ILokLicenseDisplay::activationCounts("\n 2 OF 3 activations used on 2 machines"),
              (ActivationCounts{2, 3}));
    // A no-break space separates words like a plain one, and the singular activation is accepted
    // too.
    EXPECT_EQ(ILokLicenseDisplay::activationCounts("0\u00A0of 1 activation used"), (ActivationCounts{0, 1}));
    // The count must come first, used must end as a word, and digits must be ASCII. A total too
    // large for the number type gives no value instead of a wrapped one.
    for (const char* text : {"", "Used 2 of 3", "2 of 3 activations usedx", "٢ of 3 activations used",
                             "1 of 99999999999999999999 activations used"})
        EXPECT_EQ(ILokLicenseDisplay::activationCounts(text), std::nullopt) << text;
}

} // namespace
} // namespace wexla::test
