#include "PluginScanCore/Vault/VaultTransfer.h"
#include "Support/Base64.h"
#include "Support/Collections.h"
#include "Support/Crypto.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/JsonSplice.h"

namespace wexla::VaultTransfer {
namespace {

constexpr qsizetype saltSize = 16;

constexpr QLatin1StringView dataKey("dataB64");
constexpr QLatin1StringView sealedKey("sealedB64");

/// An attachment as the payload holds it. Its Base64 text is spliced in apart from the rest of the JSON,
/// so `dataB64` holds the placeholder of that text.
struct CarriedAttachment {
    QString id;
    QString filename;
    QString dataB64;
    Date addedAt;

    static CarriedAttachment fromJson(const JsonReader& json)
    {
        return {
            .id = json["id"].as<QString>(),
            .filename = json["filename"].as<QString>(),
            .dataB64 = json["dataB64"].as<QString>(),
            .addedAt = json["addedAt"].as<Date>(),
        };
    }

    void toJson(JsonWriter& json) const
    {
        json.set("id", id);
        json.set("filename", filename);
        json.set("dataB64", dataB64);
        json.set("addedAt", addedAt);
    }
};

struct CarriedItem {
    /// Without its attachments.
    TransferItem item;
    std::vector<CarriedAttachment> attachments;

    static CarriedItem fromJson(const JsonReader& json)
    {
        return {TransferItem::fromJson(json), json["attachments"].as<std::vector<CarriedAttachment>>()};
    }

    void toJson(JsonWriter& json) const
    {
        item.toJson(json);
        json.set("attachments", attachments);
    }
};

/// What is sealed.
struct Payload {
    qint64 formatVersion = VaultTransfer::formatVersion;
    std::vector<CarriedItem> items;

    static Payload fromJson(const JsonReader& json)
    {
        return {json["formatVersion"].as<qint64>(), json["items"].as<std::vector<CarriedItem>>()};
    }

    void toJson(JsonWriter& json) const
    {
        json.set("formatVersion", formatVersion);
        json.set("items", items);
    }
};

/// The file.
struct FileEnvelope {
    qint64 formatVersion = VaultTransfer::formatVersion;
    QString kdfSaltB64;
    qint64 kdfIterations = pbkdfIterations;
    QString sealedB64;

    static FileEnvelope fromJson(const JsonReader& json)
    {
        return {
            .formatVersion = json["formatVersion"].as<qint64>(),
            .kdfSaltB64 = json["kdfSaltB64"].as<QString>(),
            .kdfIterations = json["kdfIterations"].as<qint64>(),
            .sealedB64 = json["sealedB64"].as<QString>(),
        };
    }

    void toJson(JsonWriter& json) const
    {
        json.set("formatVersion", formatVersion);
        json.set("kdfSaltB64", kdfSaltB64);
        json.set("kdfIterations", kdfIterations);
        json.set("sealedB64", sealedB64);
    }
};

template <class Step>
auto orCorrupt(const char* detail, Step step)
{
    try {
        return step();
    } catch (const Error&) {
        throw TransferError::corrupt(detail);
    }
}

QByteArray deriveKey(const QString& passphrase, const QByteArray& salt, int iterations)
{
    return orCorrupt("key derivation failed",
                     [&] { return Crypto::deriveKey(passphrase.toUtf8(), salt, iterations); });
}

/// The JSON that `skeleton` gives with the Base64 text of each of `texts` in place of its placeholder.
void writeSpliced(QByteArrayView skeleton, QLatin1StringView key, const std::vector<QByteArray>& texts,
                  const JsonSplice::Sink& sink)
{
    JsonSplice::writeSpliced(
        skeleton, key,
        [&](std::size_t index, const JsonSplice::Sink& to) { Base64::encode(texts.at(index), to); }, sink);
}

qsizetype splicedSize(QByteArrayView skeleton, QLatin1StringView key, const std::vector<QByteArray>& texts)
{
    return JsonSplice::splicedSize(
        skeleton, key, [&](std::size_t index) { return Base64::encodedSize(texts.at(index).size()); });
}

/// The attachments' contents are in `contents`, by the number of their placeholder.
QByteArray payloadJson(const Payload& payload, const std::vector<QByteArray>& contents)
{
    const QByteArray skeleton = Json::encode(payload, JsonLayout::compact, JsonDates::iso8601);
    QByteArray json;
    json.reserve(splicedSize(skeleton, dataKey, contents));
    writeSpliced(skeleton, dataKey, contents, [&](QByteArrayView piece) { json.append(piece); });
    return json;
}

/// Writes the envelope around the sealed box, which takes most of the file, without ever holding it whole.
void writeFile(const QString& path, const FileEnvelope& envelope, const QByteArray& box)
{
    const QByteArray skeleton = Json::encode(envelope, JsonLayout::pretty);
    const std::vector<QByteArray> boxes{box};
    // A backup that no import could read must not pass for one.
    if (splicedSize(skeleton, sealedKey, boxes) > Files::largestReadable)
        throw FileTooLargeError(path);
    Files::writeAtomically(path, [&](const File& file) {
        writeSpliced(skeleton, sealedKey, boxes, [&](QByteArrayView piece) { file.write(piece); });
    });
}

void writeSealed(const QString& path, QByteArray payload, const QString& passphrase)
{
    const QByteArray salt =
        orCorrupt("random salt generation failed", [] { return Crypto::randomBytes(saltSize); });
    const QByteArray box = Crypto::seal(payload, deriveKey(passphrase, salt, pbkdfIterations));
    payload.clear();
    const FileEnvelope envelope{.kdfSaltB64 = Base64::encode(salt), .sealedB64 = JsonSplice::placeholder(0)};
    writeFile(path, envelope, box);
}

/// The sealed payload, as the file holds it.
struct Sealed {
    FileEnvelope envelope;
    QByteArray salt;
    QByteArray box;
};

/// Reads the file, and holds it no longer than it takes to decode its box.
Sealed readSealed(const QString& path)
{
    const QByteArray file =
        orCorrupt("couldn't read file", [&] { return Files::read(path, Files::largestReadable); });
    const auto [document, envelope] = orCorrupt("not a transfer file envelope", [&] {
        JsonSplice::LiftedDocument lifted = JsonSplice::lift(file, sealedKey);
        const auto decoded = Json::decode<FileEnvelope>(lifted.skeleton);
        lifted.text(decoded.sealedB64);
        return std::pair(std::move(lifted), decoded);
    });
    if (envelope.formatVersion > formatVersion)
        throw TransferError::unsupportedVersion(envelope.formatVersion);

    const auto salt = Base64::decode(envelope.kdfSaltB64);
    const auto box = Base64::decodeBytes(document.text(envelope.sealedB64));
    if (!salt || !box || envelope.kdfIterations < 1 || envelope.kdfIterations > maxImportIterations)
        throw TransferError::corrupt("malformed envelope fields");
    return {envelope, *salt, *box};
}

QByteArray opened(Sealed sealed, const QString& passphrase)
{
    const QByteArray key =
        deriveKey(passphrase, sealed.salt, static_cast<int>(sealed.envelope.kdfIterations));
    try {
        return Crypto::open(std::move(sealed.box), key);
    } catch (const CryptoError&) {
        // The cipher cannot tell a wrong key from a damaged box.
        throw TransferError::wrongPassphrase();
    }
}

std::vector<TransferItem> unpacked(const QByteArray& payload)
{
    const auto [items, document] = orCorrupt("payload decode failed", [&] {
        JsonSplice::LiftedDocument lifted = JsonSplice::lift(payload, dataKey);
        auto decoded = Json::decode<Payload>(lifted.skeleton, JsonDates::iso8601).items;
        validateItemIDs(
            mapped<QStringList>(decoded, [](const CarriedItem& carried) { return carried.item.id; }));
        return std::pair(std::move(decoded), std::move(lifted));
    });

    std::vector<TransferItem> result;
    for (const auto& [item, attachments] : items) {
        TransferItem& unpackedItem = result.emplace_back(item);
        for (const CarriedAttachment& carried : attachments) {
            const auto content = Base64::decodeBytes(
                orCorrupt("payload decode failed", [&] { return document.text(carried.dataB64); }));
            if (!content)
                throw TransferError::corrupt("attachment has malformed data");
            unpackedItem.attachments.push_back({carried.id, carried.filename, *content, carried.addedAt});
        }
    }
    return result;
}

void requireCompleteAttachments(const VaultItem& item, const AttachmentKeys& keys)
{
    validatePathAliases({item, {.id = item.id, .attachmentKeys = keys}});

    const auto hasKey = [&](const VaultAttachmentMeta& attachment) {
        return keys.contains(attachment.id) || item.attachmentKeys.contains(attachment.id);
    };
    if (item.attachmentRecoveryPending || !std::ranges::all_of(item.attachments, hasKey)) {
        throw VaultAttachmentError::ioFailed(
            "Some vault attachments still need recovery. Stored attachment keys were preserved; "
            "restore the missing or unverifiable files before exporting.");
    }
}

/// Adds the contents of the item's attachments to `contents`.
CarriedItem packed(const VaultItem& item, const AttachmentKeys& keys, const QString& directory,
                   std::vector<QByteArray>& contents)
{
    CarriedItem result{TransferItem::from(item), {}};
    for (const VaultAttachmentMeta& attachment : item.attachments) {
        const auto key = keys.contains(attachment.id) ? Base64::decode(keys[attachment.id]) : std::nullopt;
        if (!key)
            throw TransferError::attachmentKeyMissing(attachment.id);
        contents.push_back(VaultAttachmentStore::read(item.id, attachment.id, *key, directory));
        result.attachments.push_back({attachment.id, attachment.filename,
                                      JsonSplice::placeholder(contents.size() - 1), attachment.addedAt});
    }
    return result;
}

QByteArray packedPayload(const std::vector<VaultItem>& items,
                         const AttachmentKeysByItem& attachmentKeysByItem, const QString& attachmentDirectory)
{
    std::vector<QByteArray> contents;
    Payload payload;
    for (const VaultItem& item : items)
        payload.items.push_back(packed(item, attachmentKeysByItem[item.id], attachmentDirectory, contents));
    return payloadJson(payload, contents);
}

} // namespace

AttachmentKeysByItem attachmentKeysOf(const std::vector<VaultItem>& items)
{
    AttachmentKeysByItem keys;
    for (const VaultItem& item : items)
        keys.insert(item.id, item.attachmentKeys);
    return keys;
}

void exportFile(const std::vector<VaultItem>& items, const AttachmentKeysByItem& attachmentKeysByItem,
                const QString& passphrase, const QString& path, const QString& attachmentDirectory)
{
    validateVaultItems(items);
    for (const VaultItem& item : items)
        requireCompleteAttachments(item, attachmentKeysByItem[item.id]);

    writeSealed(path, packedPayload(items, attachmentKeysByItem, attachmentDirectory), passphrase);
}

std::vector<TransferItem> importFile(const QString& path, const QString& passphrase)
{
    return unpacked(opened(readSealed(path), passphrase));
}

} // namespace wexla::VaultTransfer
