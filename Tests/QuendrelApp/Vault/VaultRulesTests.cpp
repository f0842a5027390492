/*
 * Checks the rules behind the vault screen through tables of inputs and expected results: search
 * and order, proposed file names, passphrase grades and iLok texts. No view or model is built, so
 * each row stands alone and a new case is one more row.
 */
#include "Helpers/Testing.h"
#include "QuendrelApp/Vault/ILokPresentation.h"
#include "QuendrelApp/Vault/PassphraseStrengthMeter.h"
#include "QuendrelApp/Vault/VaultRules.h"
#include "Support/Collections.h"

namespace wexla::test {
namespace {

TEST(VaultRulesTest, TheSearchReadsTitleVendorAndNotesAndListsTheNewestFirst)
{
    // Two items share createdAt 2, so the results also show that ties keep their input order. The
    // item "new" holds "acme" in username, serial and password, so a search that read those fields
    // would return it.
    const std::vector<VaultItem> items{
        {.id = "old", .title = "Écho", .createdAt = {1}},
        {.id = "first", .title = "A", .vendor = "ACME", .createdAt = {2}},
        {.id = "second", .title = "B", .notes = "from Acme", .createdAt = {2}},
        {.id = "new",
         .title = "C",
         .username = "acme",
         .serial = "acme",
         .password = "acme",
         .createdAt = {3}},
    };
    const auto found = [&](const QString& search) {
        return mapped<QStringList>(matchingVaultItems(items, search), &VaultItem::id).join(' ');
    };
    EXPECT_EQ(found(" \n"), "new first second old");
    EXPECT_EQ(found(" acme "), "first second");
    EXPECT_EQ(found("éCH"), "old");
    // Case is ignored, as "éCH" finds "Écho", but accents count.
    EXPECT_EQ(found("echo"), "");
}

TEST(VaultRulesTest, AnAttachmentsNameNeverProposesAFolder)
{
    // The last path component is what remains; an empty one, "." or ".." falls back to
    // "attachment".
    const std::vector<std::pair<QString, QString>> cases{
        {"key.txt", "key.txt"},    {"../../escape.txt", "escape.txt"},
        {"/etc/passwd", "passwd"}, {"", "attachment"},
        {".", "attachment"},       {"a/..", "attachment"},
        {"/", "attachment"},
    };
    for (const auto& [name, proposed] : cases)
        EXPECT_EQ(proposedFileName({.filename = name}), proposed);
}

TEST(VaultRulesTest, APassphraseIsGradedByItsCharactersAndTheirClasses)
{
    using enum PassphraseStrength;
    // Length counts visible characters: "e" with U+0301 is one, so that row has nine and stays
    // weak. Classes count as well: 21 lower-case letters are weak, 16 characters in two classes
    // are fair, and 16 in three are strong where 15 are still fair.
    const std::vector<std::pair<QString, PassphraseStrength>> cases{
        {"", none},
        {"abcdefghijklmnopqrstu", weak},
        {"abcdefgh1", weak},
        {"abcdefgh1🎸", fair},
        {"abcdefge\u0301🎸", weak},
        {"äöüäöüäöüä", weak},
        {"Abcdefghijklmn1", fair},
        {"abcdefghijklmno1", fair},
        {"Äbcdefghijklmn o", strong},
    };
    for (const auto& [passphrase, level] : cases)
        EXPECT_EQ(passphraseStrength(passphrase), level) << passphrase.toStdString();
}

TEST(VaultRulesTest, ILokTextsThatAreNotRecognisedStandAsTheyAre)
{
    // Recognised words match in any case and with more text after them; an unrecognised status
    // keeps its own text and the secondary tint.
    const std::vector<std::tuple<QString, QString, Tint>> cases{
        {"ACTIVE", "Active", Tint::ok},
        {"expired trial", "Expired", Tint::fail},
        {"Surrender pending", "Surrendered", Tint::warn},
        {"Pending", "Pending", Tint::secondary},
        {"", "—", Tint::secondary},
    };
    for (const auto& [status, label, tint] : cases) {
        EXPECT_EQ(iLokStatusLabel(status), label);
        EXPECT_EQ(iLokStatusTint(status), tint);
    }
    EXPECT_EQ(iLokActivationText("0 OF 1 activation used"), "0 of 1 activations used");
    EXPECT_EQ(iLokActivationText("unlimited"), "unlimited");
}

} // namespace
} // namespace wexla::test
