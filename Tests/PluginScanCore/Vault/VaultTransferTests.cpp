/*
 * Follows vault items through a passphrase-protected transfer file, out of one vault and into
 * another. exportFile seals the items and their attachments into a JSON envelope, and importFile
 * opens it again. plan then compares the result with the existing items, and applyImport stores
 * the attachments and returns the new list of items and their keys. The tests also read an export
 * with a separate Python script, build damaged files by hand, and look at what a failed import
 * leaves on disk.
 */
#include "Helpers/StoreFixture.h"
#include "PluginScanCore/Vault/VaultTransfer.h"
#include "Support/Collections.h"
#include "Support/Crypto.h"
#include "Support/Json.h"

#include <QFile>
#include <QProcess>

namespace wexla::test {
namespace {

using namespace VaultTransfer;
using Kind = TransferError::Kind;

// The umlaut and the space at the end both belong to the secret, so trimming or respelling it
// anywhere would give another key.
constexpr char passphrase[] = "pässphrase ";

/// Prints the payload of a transfer file, knowing nothing but the format.
constexpr char independentReader[] = R"(
import base64, hashlib, json, os, sys
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
envelope = json.load(open(sys.argv[1]))
salt, box = (base64.b64decode(envelope[name], validate=True) for name in ("kdfSaltB64", "sealedB64"))
assert (envelope["formatVersion"], envelope["kdfIterations"], len(salt)) == (1, 210000, 16)
key = hashlib.pbkdf2_hmac("sha256", os.fsencode(sys.argv[2]), salt, 210000)
sys.stdout.buffer.write(AESGCM(key).decrypt(box[:12], box[12:], None))
)";

QString transferPath()
{
    return scratchPath("vault.wexlavault");
}

// The attachment keys come from the items themselves, so a test that spoils an item's keys spoils
// the export.
void exportItems(const std::vector<VaultItem>& items)
{
    exportFile(items, attachmentKeysOf(items), passphrase, transferPath());
}

/// A file with one round of key derivation, whose envelope has the given members replaced.
QByteArray transferFile(const QByteArray& payload, const QJsonObject& replaced = {})
{
    // The import takes the number of rounds from the envelope, so one round is enough here and the
    // many cases run quickly. An export uses 210000.
    const QByteArray box = Crypto::seal(payload, Crypto::deriveKey(QByteArray(passphrase), "salt", 1));
    QJsonObject envelope{{"formatVersion", 1},
                         {"kdfIterations", 1},
                         {"kdfSaltB64", Base64::encode("salt")},
                         {"sealedB64", Base64::encode(box)}};
    // Members are replaced after sealing, so the box stays intact unless it is the member
    // replaced.
    for (const QString& key : replaced.keys())
        envelope[key] = replaced[key];
    return Json::serialize(envelope, JsonLayout::compact);
}

// The attachment's id and file name try to climb out of their folder. An import that built paths
// from them would be refused or write elsewhere.
TransferItem incoming(const QString& id)
{
    return {
        .id = id, .title = "Incoming " + id, .attachments = {{"../x", "../../x.txt", "content", Date{5}}}};
}

// Takes any JSON value, so that a test can also pass a number where text belongs.
QJsonObject attachmentJson(const QJsonValue& dataB64)
{
    return {{"id", "a"}, {"filename", "a.bin"}, {"dataB64", dataB64}, {"addedAt", "2001-01-01T00:01:00Z"}};
}

/// A payload of one item, as every version writes it.
QByteArray payloadWith(const QJsonArray& attachments)
{
    // Members such as vendor and serial are absent, and the item must still be readable.
    const QJsonObject item{{"id", "I"},
                           {"title", "Verb"},
                           {"types", QJsonArray()},
                           {"createdAt", "2001-01-01T00:00:00Z"},
                           {"attachments", attachments}};
    return Json::serialize(QJsonObject{{"formatVersion", 1}, {"items", QJsonArray{item}}},
                           JsonLayout::compact);
}

// Gives the detail of a TransferError of whatever kind, or nothing if the action goes through.
std::optional<QString> corruption(const std::function<void()>& action)
{
    const auto error = thrown<TransferError>(action);
    return error ? std::optional(error->detail()) : std::nullopt;
}

TEST(VaultTransfer, AnExportOpensHereAndWithAnIndependentTool)
{
    // The creation time has a fraction of a second, which the file format doesn't carry.
    VaultItem item{"I",    "Verb",     "Acme",     {"serial"}, "/l",     "me",
                   "user", "SECRET-S", "SECRET-P", "ü",        Date{0.7}};
    // The reference points into the item, so the date set through it is exported too. Dates count
    // seconds from the start of 2001 in UTC, so 60 becomes 00:01:00.
    VaultAttachmentMeta& attachment = VaultAttachmentStore::attach(item, QByteArray("\0\xff", 2), "a.bin");
    attachment.addedAt = {60};
    exportItems({item, {.id = "J"}});
    // Both the serial and the password begin with this word, and neither may stand in the file in
    // clear.
    EXPECT_FALSE(Files::read(transferPath()).contains("SECRET"));

    QProcess python;
    python.start("/usr/bin/python3", {"-c", independentReader, transferPath(), passphrase});
    // Waits without a time limit, so a slow start of Python doesn't fail the test.
    ASSERT_TRUE(python.waitForFinished(-1));
    const QByteArray payload = python.readAllStandardOutput();
    // The payload is compared byte for byte, with its members sorted by name and no spaces. Item J
    // shows that empty texts such as vendor are left out, while title, types and attachments are
    // written even when empty. AP8= is the Base64 text of the two bytes 00 and FF. The
    // attachment's id is made by the store, so it is spliced in.
    EXPECT_EQ(
        payload,
        R"({"formatVersion":1,"items":[{"attachments":[{"addedAt":"2001-01-01T00:01:00Z","dataB64":"AP8=",)"
        R"("filename":"a.bin","id":")"
            + attachment.id.toUtf8()
            + R"("}],"createdAt":"2001-01-01T00:00:00Z",)"
              R"("iLokAccount":"me","id":"I","licenseFilePath":"/l","notes":"ü","password":"SECRET-P",)"
              R"("serial":"SECRET-S","title":"Verb","types":["serial"],"username":"user","vendor":"Acme"},)"
              R"({"attachments":[],"createdAt":"2001-01-01T00:00:00Z","id":"J","title":"","types":[]}]})")
        << python.readAllStandardError().toStdString();

    const VaultItem imported =
        applyImport(plan(importFile(transferPath(), passphrase), {}), {}, {}).items.at(0);
    EXPECT_EQ(attachmentContent(imported, 0), QByteArray("\0\xff", 2));
    // The import brings back whole seconds, so 0.7 has become 0.
    item.createdAt = {0};
    EXPECT_EQ(TransferItem::from(imported), TransferItem::from(item));
}

TEST(VaultTransfer, AnIncompleteVaultIsNotExported)
{
    // Each case below spoils a fresh copy of this intact item, so the failures don't add up.
    VaultItem sound{.id = "I"};
    const QString id = VaultAttachmentStore::attach(sound, "content", "a.txt").id;
    // Stands for a good export at the same place, which a failed one must not overwrite or
    // truncate.
    writeFile(transferPath(), "earlier export");

    // A question mark is no Base64 at all, while AAAA decodes to three bytes that open nothing.
    // With the id moved, the attachment is looked for in a folder that doesn't exist. The id a_b
    // is refused for its underscore.
    const std::pair<std::function<void(VaultItem&)>, const char*> cases[] = {
        {[](VaultItem& item) { item.attachmentRecoveryPending = true; }, "still need recovery"},
        {[](VaultItem& item) { item.attachmentKeys.clear(); }, "still need recovery"},
        {[&](VaultItem& item) { item.attachmentKeys[id] = "?"; }, "Missing attachment key for"},
        {[&](VaultItem& item) { item.attachmentKeys[id] = "AAAA"; }, "could not be decrypted"},
        {[](VaultItem& item) { item.id = "moved"; }, "attachment file missing"},
        {[](VaultItem& item) { item.id = "a_b"; }, "isn't a valid"},
    };
    for (const auto& [spoil, message] : cases) {
        VaultItem item = sound;
        spoil(item);
        EXPECT_THAT(thrownDescription([&] { exportItems({item}); }).value_or(""), HasText(message));
    }
    EXPECT_EQ(Files::read(transferPath()), "earlier export");
}

TEST(VaultTransfer, ADamagedFileSaysWhatIsWrongWithIt)
{
    // The version 7 inside the payload doesn't matter, as this payload is read without complaint
    // further down. The envelope's version decides.
    const QByteArray empty = R"({"formatVersion": 7, "items": []})";
    // Two dots as an id would lead out of the attachments folder, so the payload is refused as a
    // whole.
    const QByteArray unsafe = R"({"formatVersion": 1, "items": [{"id": "..", "title": "", "types": [],
                                  "createdAt": "2025-03-01T09:30:00Z", "attachments": []}]})";
    // The version is judged before the other fields, so version 2 with 0 rounds counts as
    // unsupported and not as corrupt. More than ten million rounds are refused before a key is
    // derived. An empty salt or a box that is too short reads as a wrong passphrase, since failed
    // decryption can't tell a wrong key from damaged data. Base64 must be strict: a line break in
    // the salt or in an attachment makes it malformed.
    const std::tuple<QByteArray, Kind, const char*> cases[] = {
        {"not JSON", Kind::corrupt, "not a transfer file envelope"},
        {transferFile(empty, {{"sealedB64", QJsonValue()}}), Kind::corrupt, "not a transfer file envelope"},
        {transferFile(empty, {{"formatVersion", 2}, {"kdfIterations", 0}}), Kind::unsupportedVersion, ""},
        {transferFile(empty, {{"kdfIterations", 0}}), Kind::corrupt, "malformed envelope fields"},
        {transferFile(empty, {{"kdfIterations", 10'000'001}}), Kind::corrupt, "malformed envelope fields"},
        {transferFile(empty, {{"kdfSaltB64", "c2Fs\ndA=="}}), Kind::corrupt, "malformed envelope fields"},
        {transferFile(empty, {{"kdfSaltB64", ""}}), Kind::wrongPassphrase, ""},
        {transferFile(empty, {{"sealedB64", "AAAA"}}), Kind::wrongPassphrase, ""},
        {transferFile("{}"), Kind::corrupt, "payload decode failed"},
        {transferFile(unsafe), Kind::corrupt, "payload decode failed"},
        {transferFile(payloadWith(QJsonArray{attachmentJson("?")})), Kind::corrupt,
         "attachment has malformed data"},
        {transferFile(payloadWith(QJsonArray{attachmentJson(7)})), Kind::corrupt, "payload decode failed"},
        {transferFile(payloadWith(QJsonArray{attachmentJson("QQ=\n")})), Kind::corrupt,
         "attachment has malformed data"},
    };
    // No file has been written yet, so this is the plain case of a missing one.
    EXPECT_EQ(corruption([] { importFile(transferPath(), passphrase); }), "couldn't read file");
    for (const auto& [file, kind, detail] : cases) {
        writeFile(transferPath(), file);
        const auto error = thrown<TransferError>([] { importFile(transferPath(), passphrase); });
        ASSERT_TRUE(error) << file.toStdString();
        EXPECT_EQ(error->kind(), kind) << file.toStdString();
        EXPECT_EQ(error->detail(), detail);
    }

    // A disk image picked by mistake must not be read into memory.
    ASSERT_TRUE(QFile::resize(transferPath(), 1'000'000 * Files::mebibyte));
    EXPECT_EQ(corruption([] { importFile(transferPath(), passphrase); }), "couldn't read file");

    // Just versions above the supported one are refused: 0 passes here, as 1 does elsewhere, and 2
    // fails above.
    writeFile(transferPath(), transferFile(empty, {{"formatVersion", 0}}));
    EXPECT_TRUE(importFile(transferPath(), passphrase).empty());
    // The first lacks the space at the end. The second looks the same on screen but spells the
    // umlaut as a letter and a combining mark. Neither may open the file, so the passphrase counts
    // byte for byte.
    for (const char* lookalike : {"pässphrase", "pa\u0308ssphrase "})
        EXPECT_EQ(thrownKind<TransferError>([&] { importFile(transferPath(), lookalike); }),
                  Kind::wrongPassphrase);
}

TEST(VaultTransfer, ALargeAttachmentComesBackByteForByte)
{
    // Across the pieces in which its Base64 text is written, and with padding at the end.
    QByteArray content(7 * Files::mebibyte + 1, Qt::Uninitialized);
    // The 7,340,033 bytes leave 2 over when divided by 3, so the Base64 text ends in one padding
    // sign.
    std::ranges::generate(content,
                          [value = 0u]() mutable { return static_cast<char>(value++ * 7919u >> 3); });
    VaultItem item{.id = "I", .title = "Verb"};
    VaultAttachmentStore::attach(item, content, "big.bin");
    // An empty attachment must come back as one without content, and not be dropped.
    VaultAttachmentStore::attach(item, {}, "empty.txt");
    exportItems({item});

    const std::vector<TransferItem> carried = importFile(transferPath(), passphrase);
    ASSERT_EQ(carried.at(0).attachments.size(), 2u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of bytes.
    EXPECT_TRUE(carried[0].attachments[0].content == content);
    EXPECT_EQ(carried[0].attachments[1].content, QByteArray());
    const VaultItem imported = applyImport(plan(carried, {}), {}, {}).items.at(0);
    EXPECT_TRUE(attachmentContent(imported, 0) == content);
}

TEST(VaultTransfer, AFileIsReadAsItsJsonSaysHoweverItSpellsItsTexts)
{
    // The first three bytes 00 FF FF become AP// in Base64, which gives the leading A and the
    // slashes that the replacements below need.
    const QByteArray content = QByteArray("\0\xff\xff/?>~", 7) + QByteArray(3000, 'x');
    const QString dataB64 = Base64::encode(content);
    ASSERT_TRUE(dataB64.startsWith('A') && dataB64.contains('/'));
    const QByteArray earlier = transferFile(payloadWith({attachmentJson(dataB64)}));

    QByteArray escapedEnvelope = earlier;
    // JSON allows a slash to be written with a backslash and a letter as a code, so the member is
    // still sealedB64. A reader that searched the raw text for that name would miss it.
    escapedEnvelope.replace("/", "\\/").replace(R"("sealedB64")", R"("sealed\u0042\u0036\u0034")");
    QByteArray escapedPayload = payloadWith({attachmentJson(dataB64)});
    // Does the same inside the sealed payload, with a space before the colon and the first
    // character of the content escaped as well.
    escapedPayload.replace("/", "\\/").replace(R"("dataB64":"A)", R"("data\u0042\u0036\u0034" : "\u0041)");

    // The same content comes as written, with an indented envelope, with an escaped envelope and
    // with an escaped payload.
    for (const QByteArray& file : {earlier, Json::serialize(Json::parse(earlier).raw(), JsonLayout::pretty),
                                   escapedEnvelope, transferFile(escapedPayload)}) {
        writeFile(transferPath(), file);
        const auto items = attempt([] { return importFile(transferPath(), passphrase); });
        ASSERT_TRUE(items) << file.left(300).toStdString();
        EXPECT_EQ(items->at(0).attachments.at(0).content, content);
    }
}

TEST(VaultTransfer, EachConflictIsSettledAsTheUserChose)
{
    const std::vector<VaultItem> existing{
        {.id = "A", .title = "A"}, {.id = "B", .title = "B"}, {.id = "C", .title = "C"}};
    // A, B and C clash with existing items, and D is new.
    const ImportPlan importPlan =
        validatedPlan({incoming("A"), incoming("B"), incoming("C"), incoming("D")}, existing);
    const auto [items, keys] = applyImport(
        importPlan, {{"B", ConflictResolution::useIncoming}, {"C", ConflictResolution::keepBoth}}, existing);

    // A was given no choice, so the existing item stays. B is replaced and moves behind the new D.
    // C stays, and its incoming twin is added at the end.
    ASSERT_EQ(mapped<QStringList>(items, &VaultItem::title),
              (QStringList{"A", "C", "Incoming D", "Incoming B", "Incoming C"}));
    // Keys come back just for items whose attachments were stored now. The twin of C needs an id
    // of its own, because the kept item still uses C.
    EXPECT_THAT(keys.keys(), testing::UnorderedElementsAre("D", "B", items[4].id));
    EXPECT_EQ(items[4].id.size(), 36);
    EXPECT_EQ(items[4].attachments.at(0).addedAt, Date{5});
    EXPECT_EQ(attachmentContent(items[4], 0), "content");
    // No file may lie outside the attachments folder, despite the climbing names. The three files
    // belong to D, B and the twin of C.
    EXPECT_EQ(filesBelow(scratchPath()), attachmentFiles());
    EXPECT_EQ(attachmentFiles().size(), 3);
}

TEST(VaultTransfer, AnImportThatFailsLeavesNoFile)
{
    const std::vector<VaultItem> existing{{.id = "abc"}};
    makeLink(VaultAttachmentStore::directory() + "/linked", makeFolder(scratchPath("outside")));
    // ABC and abc would share a folder where the file system ignores case. The second plan was
    // made against an empty vault and so takes abc for new. The third expects a conflict with an
    // item that the vault no longer holds.
    const std::pair<ImportPlan, const char*> cases[] = {
        {plan({incoming("new"), incoming("ABC")}, existing), "invalid or duplicate item id"},
        {plan({incoming("new"), incoming("abc")}, {}), "inconsistent import plan"},
        {plan({incoming("gone")}, {{.id = "gone"}}), "inconsistent import plan"},
    };
    for (const auto& [importPlan, detail] : cases)
        EXPECT_EQ(corruption([&] { applyImport(importPlan, {}, existing); }), detail);
    // The folder of the second item is a link, so storing its attachment fails. What was stored
    // for the first item by then must be removed again.
    EXPECT_THROW(applyImport(plan({incoming("new"), incoming("linked")}, {}), {}, {}), VaultAttachmentError);
    EXPECT_EQ(filesBelow(scratchPath()), QStringList());
}

TEST(VaultTransfer, NoTwoIdentifiersMayNameOnePath)
{
    const VaultItem item{.id = "X1", .attachments = {{.id = "a"}}, .attachmentKeys = {{"a", ""}}};
    // The same item twice is no alias, because its ids are spelled alike. The stricter check below
    // refuses it as a duplicate.
    EXPECT_NO_THROW(validatePathAliases({item, item}));
    EXPECT_THROW(validateVaultItems({item, item}), TransferError);
    EXPECT_THROW(validateVaultItems({{.id = "X1", .attachments = {{.id = "a"}, {.id = "a"}}}}),
                 TransferError);
    // X1 and x1 differ only in case, so they can name one folder.
    EXPECT_THROW(validatePathAliases({item, {.id = "x1"}}), TransferError);
    // Ids that appear just among the keys count too, so A clashes with a inside X1. Under X2 the
    // same A lies in another folder and is allowed.
    EXPECT_THROW(validatePathAliases({item, {.id = "X1", .attachmentKeys = {{"A", ""}}}}), TransferError);
    EXPECT_NO_THROW(validatePathAliases({item, {.id = "X2", .attachmentKeys = {{"A", ""}}}}));
}

} // namespace
} // namespace wexla::test
