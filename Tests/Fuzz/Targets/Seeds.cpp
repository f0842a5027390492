/*
 * Builds the starting inputs for the fuzz targets, one function per format, partly through the
 * test helpers and partly as literal text. The user data, the journals and the Keychain secrets
 * describe one imaginary store, held together by `productKey`, `license`, `vaultItem` and
 * `backupAccount`. The journals hash what `dataFiles` returns, and a transfer file is a transfer
 * payload put through `sealed`. A change to one of the shared values therefore has to keep its
 * other users in step.
 */
#include "Fuzz/Targets/Seeds.h"

#include "Helpers/Plugins.h"
#include "Helpers/PropertyLists.h"
#include "Helpers/Sessions.h"
#include "PluginScanCore/Store/KeychainAccounts.h"
#include "PluginScanCore/Store/SecretEnvelopes.h"
#include "PluginScanCore/Store/StoreTransaction.h"
#include "PluginScanCore/Store/UserData.h"
#include "PluginScanCore/Vault/TransferItem.h"
#include "Support/Base64.h"
#include "Support/Crypto.h"
#include "Support/Json.h"
#include "WexlaSessionKit/Audio/WavFiles.h"

#include <QStringEncoder>

namespace wexla::test::Seeds {
namespace {

constexpr char productKey[] = "acme|bigverb";

std::vector<UsedPlugin> usedPlugins()
{
    return {{"Acme", "Big Verb", 2}, {"Apple", "Chorus"}};
}

LicenseEntry license()
{
    return {productKey, "serial", "1234", "account", "2030-01-01", "A note"};
}

// The id alone varies: "item" stands in the data file, while "new" is known only to the journals
// and the transfer payload. The attachment and its key share the id "file", which is what links
// them.
VaultItem vaultItem(const QString& id = "item")
{
    return {.id = id,
            .title = "Verb",
            .vendor = "Acme",
            .types = {"serial"},
            .serial = "1234",
            .notes = "A note",
            .attachments = {{"file", "invoice.pdf", 3}},
            .attachmentKeys = {{"file", Base64::encode(QByteArray(Crypto::keySize, 'k'))}}};
}

// The journals name this account and `secrets` fills it. Both must build it here, or the journal's
// backup would point at an account that holds nothing.
QString backupAccount()
{
    return KeychainAccounts::backupNamespace("/data.json") + "backup";
}

} // namespace

QByteArrayList propertyLists()
{
    const PropertyList list = PropertyList::Dictionary{
        {"text", "<é>\r\n"},
        {"list", PropertyList::Array{true, -2, 0.5, QByteArray("\1"), Date{86'400}}},
    };
    // The backslashes are doubled so that the property list reader, not the compiler, meets
    // \U00E9, \n and \". The same text is used twice below, as UTF-8 and as UTF-16 with a byte
    // order mark.
    const QString table = "/* note */ \"key\" = \"\\U00E9\\n\\\"\"; bare = word; // end";
    return {
        list.toXml(),
        R"(<!DOCTYPE plist [<!ATTLIST plist a CDATA "&amp;">]><plist><string><![CDATA[<]]></string></plist>)",
        binaryList({"\xD1\x01\x02", "\x53key", "\xA7\x03\x04\x05\x06\x07\x08\x09", "\x09", "\x11\x01\x02",
                    "\x22\x3F\x80\x01\x01", "\x33\x41\x01\x01\x01\x01\x01\x01\x01", "\x4F\x10\x01z",
                    "\x61\x6B\x8B", "\x80\x01"}),
        table.toUtf8(),
        QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom).encode(table),
    };
}

QByteArrayList machOHeaders()
{
    return {machOHeader({"arm64"}), machOHeader({"x86_64", "arm64", "i386"})};
}

QByteArrayList proToolsSessions()
{
    const QByteArray body =
        proToolsTokens({"Lead Vocal", "com.acme.Verb.aax.2", "Disk:Audio:Kick.wav", "a.aiff"});
    // A step of 0 leaves the body in the clear, where a mutation can be aimed.
    return {proToolsSession(usedPlugins()), proToolsFile(body, 1, 3), proToolsFile(body, 5, 0)};
}

QByteArrayList cubaseProjects()
{
    return {cubaseProject(usedPlugins()), cubaseFile(cubaseInstance("EQ") + cubaseInstance("Verb", "Hall"))};
}

QByteArrayList logicProjects()
{
    return {logicProject(usedPlugins()), logicFile(logicChunk("gnoS", "body") + logicSlot("Arp", "MELC", 2))};
}

QByteArrayList reaperProjects()
{
    // The second project is written by hand to put names in apostrophes, in backticks and in no
    // quotes at all.
    return {reaperProject(usedPlugins()), R"seed(<REAPER_PROJECT
        <AU 'AUi: Acme: Synth'
        >
        <CLAP `CLAP: Tape (Acme) (16->48ch)` com.acme.tape
        >
        <JS loser/limiter
        >
        FILE "Media/kick.wav" 1
    >)seed"};
}

QByteArrayList digitalPerformerDocuments()
{
    return {digitalPerformerDocument() + dpRecord("Disk:Audio Files:Kick.wav", "Kick.wav")
            + dpRecord("Old/Mix.aiff", "Mix.aiff")};
}

QByteArrayList lunaDescriptions()
{
    return {R"({"name": " Takes/Bass.wav"})"};
}

QByteArrayList wavFiles()
{
    // The "odd " chunk has a body of one byte, and RIFF pads such a chunk to an even length, so a
    // reader must skip the padding to find "data". The 96 bytes of samples make whole frames in
    // each file: 24 of 4 bytes for mono float and 16-bit stereo, 16 of 6 bytes at 24 bits, 12 of 8
    // bytes at 32.
    const QByteArray chunks = wavChunk("bext", QByteArray(346, '\0')) + wavChunk("odd ", "x")
                              + wavChunk("data", QByteArray(96, '?'));
    QByteArrayList files{wavFile(formatChunk(wavFormat(WAVFormat::ieeeFloat, 1, 32)) + chunks)};
    for (const quint16 bits : {16, 24, 32})
        files.append(wavFile(formatChunk(wavFormat(WAVFormat::integerPCM, 2, bits)) + chunks));
    return files;
}

QByteArrayList iLokLists()
{
    // A title line comes before the header, so the columns can't be taken from the first line.
    // "Acme, Inc." is one field despite its comma, the doubled quotes read as Tilt-Q 3 "Pro", and
    // the last row leaves its activations empty.
    return {"My licences\r\n"
            "Product Name,Publisher Name,Subtype,License Status,Activations,License Reference #\r\n"
            "Big Verb,\"Acme, Inc.\",Product,Active,2 of 3 activations used,1\r\n"
            "\"Tilt-Q 3 \"\"Pro\"\"\",Acme,Bundle,Expired,,2\r\n"};
}

QByteArrayList dataFiles()
{
    const ILokLicenseRecord row{.productName = "Big Verb", .publisher = "Acme"};
    // Designated initializers must follow the order in which `UserData` declares its members, so a
    // new entry goes in at its place there.
    const UserData data{
        .licenses = {{productKey, license()}},
        .starred = {productKey},
        .tags = {{productKey, {"warm"}}},
        .pinned = {productKey},
        .hiddenVendors = {"Acme"},
        .hiddenProducts = {productKey},
        .vaultItems = {vaultItem()},
        .iLokLicenses = {{productKey, {row}}},
        .pendingILokSuggestions = {{.id = "pending", .candidateProductKey = productKey, .license = row}},
        .dismissedILokSuggestionIDs = {"dismissed"},
        .snoozedUpdates = {{productKey, "2.0"}},
        .manualUpToDate = {{productKey, "1.0"}},
        .trashedUninstalls = {{.id = "trashed", .productKey = productKey, .format = "VST3"}},
        .namedLists = {{"list", "Mixing", {productKey}}},
    };
    return {Json::encode(data, JsonLayout::compact)};
}

QByteArrayList journals()
{
    const QString digest = Crypto::sha256Hex(dataFiles().first());
    // The data file has the digest in `originalDigest` and not "other", so this save has not
    // replaced it yet. The attachment "old" and the item "new" do not occur in the data file, and
    // `secrets` holds nothing for "acme|gone".
    StoreTransaction save{
        .targetDigest = "other",
        .originalDigest = digest,
        .backups = {{productKey, backupAccount()}},
        .absentAccounts = {vaultItem("new").keychainAccount()},
        .staleAccounts = {"acme|gone"},
        .obsoleteAttachments = {{"item", "old"}},
        .stagedAttachments = {{"new", "file"}},
        .attachmentDirectory = "attachments",
    };
    const QByteArray before = Json::encode(save, JsonLayout::compact);
    // Now the data file has the target's digest, as after the write. The first journal had to be
    // encoded before this, because `save` is reused.
    save.targetDigest = digest;
    return {before, Json::encode(save, JsonLayout::compact)};
}

Secrets secrets()
{
    // The license's own account and its backup hold the same envelope, so restoring the backup
    // changes nothing in it.
    const QString licenseSecret = LicenseSecretEnvelope::of(license()).encoded();
    return {{productKey, licenseSecret},
            {backupAccount(), licenseSecret},
            {vaultItem().keychainAccount(), VaultSecretEnvelope::of(vaultItem()).encoded()}};
}

QByteArray sealed(const QByteArray& payload)
{
    // The salt and the count of 1 go into the key and also into the JSON. They must agree in both
    // places, or a reader derives another key and cannot open the box.
    const QByteArray salt(16, 's');
    const QByteArray box = Crypto::seal(payload, Crypto::deriveKey(passphrase, salt, 1));
    return Json::serialize(QJsonObject{{"formatVersion", 1},
                                       {"kdfSaltB64", Base64::encode(salt)},
                                       {"kdfIterations", 1},
                                       {"sealedB64", Base64::encode(box)}},
                           JsonLayout::compact);
}

namespace {

QJsonObject transferItem(const VaultItem& item, const QJsonArray& attachments)
{
    QJsonObject json =
        JsonWriter::valueOf(VaultTransfer::TransferItem::from(item), JsonDates::iso8601).toObject();
    // Set on the finished JSON, this replaces whatever the conversion put under "attachments", so
    // the caller decides what the item carries.
    json["attachments"] = attachments;
    return json;
}

} // namespace

QByteArrayList transferPayloads()
{
    const QJsonObject attachment{{"id", "file"},
                                 {"filename", "invoice.pdf"},
                                 {"dataB64", Base64::encode("pdf")},
                                 {"addedAt", "2001-01-01T00:00:00Z"}};
    // One item has the id of the item in `dataFiles` and no attachments; the other has a new id
    // and one file, whose content "pdf" is carried as "cGRm".
    const QJsonArray items{transferItem(vaultItem(), {}), transferItem(vaultItem("new"), {attachment})};
    return {Json::serialize(QJsonObject{{"formatVersion", 1}, {"items", items}}, JsonLayout::compact)};
}

QByteArrayList transferFiles()
{
    return {sealed(transferPayloads().first())};
}

QByteArrayList catalogs()
{
    // The two times use different offsets: 05:12 at +01:00 is 04:12 UTC, which is before the
    // catalog's own 06:00 UTC.
    return {R"({"schemaVersion": 1, "generatedAt": "2000-12-30T06:00:00Z", "vendors": [
        {"key": "acme", "checkedAt": "2000-12-30T05:12:00+01:00",
         "products": [{"name": "Big Verb", "version": "2.1.0"}]}]})"};
}

QByteArrayList vendorPages()
{
    // The traps are a bare < inside a script, named, decimal and hexadecimal entities, a product
    // name that ends in a number beside the version 3.21, a list item that is never closed, and a
    // > inside a quoted attribute. The link has 2.1 in its file name but 3.0 in its query.
    return {
        "<!-- note --><script>a < b</script><p>Acme BIG&nbsp;Verb&#8482; (v2.1) for macOS &#x26; Windows.</p>",
        "<tr><td><b>Tilt-Q 3</b></td><td>Version 3.21</td></tr><li>Tilt-Q 3 4.0 beta",
        "<a title='a > b' href=\"/get/Big%20Verb_2.1.dmg?from=3.0\">Mac</a>"};
}

} // namespace wexla::test::Seeds
