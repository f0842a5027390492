/*
 * Checks how stored user data travels from JSON into UserData and back, how its named lists and
 * licence suggestions are edited, and how secrets are packed into JSON envelopes of their own. The
 * decoding tests compare either single fields or the whole text encoded again. The editing tests
 * build a UserData in memory and make calls whose order matters, since later calls rely on the
 * state that earlier ones left.
 */
#include "Helpers/Testing.h"
#include "PluginScanCore/Store/SecretEnvelopes.h"
#include "PluginScanCore/Store/UserData.h"
#include "Support/Json.h"

namespace wexla::test {
namespace {

// `_row` is no stored field: the first test takes it out and uses it as the licence row under the
// two keys it adds. Some values would show a careless round trip: starred is unsorted and has a
// repeat, sizeBytes does not fit in 32 bits, and createdAt has six decimals while trashedAt is ISO
// text.
constexpr char everyField[] = R"({
    "_row": {"productName": "Verb", "publisher": "Acme", "subtype": "", "expiration": "", "depositDate": "",
             "type": "", "status": "", "activationLocation": "", "activations": "", "publisherLicenseID": "",
             "licenseRef": "R1"},
    "licenses": {"a|b": {"pluginKey": "a|b", "licenseType": "ilok", "expiry": "2030", "notes": "n"}},
    "starred": ["b", "a", "a"], "tags": {"a|b": ["warm"]}, "pinned": ["p"],
    "hiddenVendors": ["v"], "hiddenProducts": ["h"],
    "vaultItems": [{"id": "I", "title": "T", "vendor": "V", "types": ["serial"], "licenseFilePath": "/l",
                    "iLokAccount": "me", "username": "u", "notes": "n", "createdAt": 761234567.123456,
                    "attachments": [{"id": "A", "filename": "f", "sizeBytes": 5000000000, "addedAt": 2.5}],
                    "attachmentRecoveryPending": true}],
    "dismissedILokSuggestionIDs": ["d"], "snoozedUpdates": {"a|b": "2"}, "manualUpToDate": {"a|b": "1"},
    "trashedUninstalls": [{"id": "T", "productKey": "a|b", "name": "B", "format": "VST3", "manufacturer": "A",
                           "originalPath": "/o", "trashPath": "/t", "trashedAt": "2025-03-01T09:30:00Z",
                           "finderMediated": true}],
    "namedLists": [{"id": "L", "name": "Mix", "productKeys": ["a|b"], "createdAt": 1}]
})";

QJsonValue encoded(const auto& value)
{
    return JsonWriter::valueOf(value, JsonDates::secondsSinceReferenceDate);
}

TEST(UserData, EveryStoredFieldComesBackAsItWasAndRepeatedLicenceRowsOnce)
{
    QJsonObject file = Json::parse(everyField).raw().toObject();
    const QJsonValue row = file.take("_row");
    file["pendingILokSuggestions"] = QJsonArray{QJsonObject{{"id", "R1|c"},
                                                            {"licenseProductName", "Verb"},
                                                            {"publisher", "Acme"},
                                                            {"candidateProductKey", "c"},
                                                            {"candidateName", "C"},
                                                            {"reason", "name"},
                                                            {"license", row}}};
    // Key "a" holds the row twice and "b" holds it once. The expected file below loses the repeat
    // within "a" but keeps the row under both keys.
    file["iLokLicenses"] = QJsonObject{{"a", QJsonArray{row, row}}, {"b", QJsonArray{row}}};
    const auto data = Json::decode<UserData>(Json::serialize(file, JsonLayout::compact));

    file["iLokLicenses"] = QJsonObject{{"a", QJsonArray{row}}, {"b", QJsonArray{row}}};
    // Comparing whole texts also catches a key that was added or dropped. QJsonObject sorts its
    // keys, so the order of insertion above has no effect.
    EXPECT_EQ(Json::encode(data, JsonLayout::pretty), Json::serialize(file, JsonLayout::pretty));
}

TEST(UserData, MissingKeysGetDefaultsAndSecretsAreReadButNeverWritten)
{
    const auto data = Json::decode<UserData>(R"({"starred": null,
        "licenses": {"k": {"pluginKey": "k", "serial": "SECRET", "iLokAccount": "SECRET"}},
        "vaultItems": [{"serial": "SECRET", "password": "SECRET", "attachmentKeys": {"a": "SECRET"}}]})");

    EXPECT_EQ(data.licenses["k"], (LicenseEntry{"k", "unknown", "SECRET", "SECRET"}));
    // A vault item stored without an id gets a generated one of 36 characters instead of failing
    // or staying empty.
    EXPECT_EQ(data.vaultItems.at(0).id.size(), 36);
    EXPECT_EQ(data.vaultItems.at(0).password, "SECRET");
    // Attachment keys found in the file are dropped on reading, unlike the password beside them.
    EXPECT_TRUE(data.vaultItems.at(0).attachmentKeys.isEmpty());
    EXPECT_FALSE(Json::encode(data, JsonLayout::compact).contains("SECRET"));
    // Empty fields are written too: the 12 keys left in everyField without `_row`, plus
    // pendingILokSuggestions and iLokLicenses, make 14. A new stored field changes this number.
    EXPECT_EQ(encoded(UserData()).toObject().size(), 14);
}

TEST(UserData, OneBadRecordFailsTheWholeFile)
{
    // Defaults do not reach into these records: a licence without its pluginKey or a named list
    // without createdAt throws, although a missing top-level key is fine.
    for (const char* file : {"[]", R"({"starred": "a"})", R"({"licenses": {"k": {}}})",
                             R"({"namedLists": [{"id": "L", "name": "", "productKeys": []}]})",
                             R"({"vaultItems": [{"attachments": [{"id": "A"}]}]})",
                             R"({"trashedUninstalls": [{"id": "T"}]})", R"({"iLokLicenses": {"k": [{}]}})"})
        EXPECT_THROW(Json::decode<UserData>(file), JsonError) << file;
}

TEST(UserData, NamedListsAreEditedByTheirIds)
{
    UserData data{.namedLists = {{.id = "A"}}};
    EXPECT_EQ(data.addNamedList({.id = "B", .name = "Mix", .productKeys = {"x", "y", "x"}}), 1);
    // Adding an id that exists returns the index of the list already there and leaves it alone,
    // which is why "B" is still called "Mix" at the end.
    EXPECT_EQ(data.addNamedList({.id = "B", .name = "Other"}), 1);
    // Ids are case-sensitive, so "b" does not count as the existing "B".
    EXPECT_FALSE(data.upsertNamedList({.id = "b"}));
    EXPECT_TRUE(data.upsertNamedList({.id = "A", .name = "Renamed"}));

    EXPECT_FALSE(data.addMembers({"y"}, "B"));
    EXPECT_FALSE(data.addMembers({"z"}, "none"));
    EXPECT_TRUE(data.addMembers({"z", "y"}, "B"));
    // The list is x, y, x, z by now. Both x entries go, the result follows the list's order and
    // not the request's, and the unknown key is ignored.
    EXPECT_EQ(data.removeMembers({"z", "x", "none"}, "B"), (QStringList{"x", "x", "z"}));

    EXPECT_EQ(data.removeNamedList("A"), (NamedList{.id = "A", .name = "Renamed"}));
    EXPECT_EQ(data.namedList("A"), std::nullopt);
    EXPECT_EQ(data.namedList("B"), (NamedList{.id = "B", .name = "Mix", .productKeys = {"y"}}));
}

TEST(UserData, ConfirmingASuggestionSettlesItsRowAndDismissingOnlyItself)
{
    const ILokLicenseRecord row{.licenseRef = "R1"};
    const ILokLicenseRecord other{.licenseRef = "R2"};
    UserData data{.pendingILokSuggestions = {{.id = "1a", .candidateProductKey = "a", .license = row},
                                             {.id = "2a", .candidateProductKey = "a", .license = other},
                                             {.id = "1b", .candidateProductKey = "b", .license = row},
                                             {.id = "2b", .candidateProductKey = "b", .license = other}}};
    EXPECT_TRUE(data.confirmSuggestion("1b"));
    // Confirming "1b" gave the row to "b" and removed the rival "1a" as well, so there is nothing
    // left to confirm.
    EXPECT_FALSE(data.confirmSuggestion("1a"));
    EXPECT_TRUE(data.dismissSuggestion("2a"));
    EXPECT_FALSE(data.dismissSuggestion("2a"));

    EXPECT_EQ(data.iLokLicenses.keys(), QStringList{"b"});
    EXPECT_EQ(data.iLokLicenses["b"], std::vector{row});
    // "1a" vanished through the confirmation and is not recorded as dismissed.
    EXPECT_EQ(data.dismissedILokSuggestionIDs, QSet<QString>{"2a"});
    EXPECT_EQ(data.pendingILokSuggestions.size(), 1);
}

TEST(SecretEnvelopes, AreCompactJsonAndNothingElseDecodes)
{
    EXPECT_EQ((LicenseSecretEnvelope{"S", "me"}.encoded()), R"({"ilok":"me","serial":"S"})");
    EXPECT_EQ((VaultSecretEnvelope{"S", "P", {{"a", "K"}}}.encoded()),
              R"({"attachmentKeys":{"a":"K"},"password":"P","serial":"S"})");
    EXPECT_EQ(VaultSecretEnvelope().encoded(), "{}");
    // Unknown keys are ignored, and a secret that is present but empty does not count as one.
    EXPECT_FALSE(VaultSecretEnvelope::decode(R"({"serial": "", "attachmentKeys": {}, "more": 1})")
                     .value()
                     .hasSecret());
    for (const char* text : {"", "[]", "null", R"({"serial": 1})"})
        EXPECT_FALSE(LicenseSecretEnvelope::decode(text) || VaultSecretEnvelope::decode(text)) << text;
}

} // namespace
} // namespace wexla::test
