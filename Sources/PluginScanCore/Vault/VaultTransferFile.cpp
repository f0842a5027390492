#include "PluginScanCore/Vault/VaultTransfer.h"
#include "Support/Base64.h"
#include "Support/Collections.h"
#include "Support/Crypto.h"
#include "Support/Files.h"
#include "Support/Json.h"

namespace wexla::VaultTransfer {
namespace {

constexpr qsizetype saltSize = 16;

/// What is sealed.
struct Payload {
    qint64 formatVersion = VaultTransfer::formatVersion;
    std::vector<TransferItem> items;

    static Payload fromJson(const JsonReader& json)
    {
        return {json["formatVersion"].as<qint64>(), json["items"].as<std::vector<TransferItem>>()};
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

FileEnvelope sealed(const QByteArray& payload, const QString& passphrase)
{
    const QByteArray salt =
        orCorrupt("random salt generation failed", [] { return Crypto::randomBytes(saltSize); });
    const QByteArray box = Crypto::seal(payload, deriveKey(passphrase, salt, pbkdfIterations));
    return {.kdfSaltB64 = Base64::encode(salt), .sealedB64 = Base64::encode(box)};
}

QByteArray opened(const FileEnvelope& envelope, const QString& passphrase)
{
    if (envelope.formatVersion > formatVersion)
        throw TransferError::unsupportedVersion(envelope.formatVersion);

    const auto salt = Base64::decode(envelope.kdfSaltB64);
    const auto box = Base64::decode(envelope.sealedB64);
    if (!salt || !box || envelope.kdfIterations < 1 || envelope.kdfIterations > maxImportIterations)
        throw TransferError::corrupt("malformed envelope fields");

    const QByteArray key = deriveKey(passphrase, *salt, static_cast<int>(envelope.kdfIterations));
    try {
        return Crypto::open(*box, key);
    } catch (const CryptoError&) {
        // The cipher cannot tell a wrong key from a damaged box.
        throw TransferError::wrongPassphrase();
    }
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

TransferItem packed(const VaultItem& item, const AttachmentKeys& keys, const QString& directory)
{
    TransferItem result = TransferItem::from(item);
    for (const VaultAttachmentMeta& attachment : item.attachments) {
        const auto key = keys.contains(attachment.id) ? Base64::decode(keys[attachment.id]) : std::nullopt;
        if (!key)
            throw TransferError::attachmentKeyMissing(attachment.id);
        const QByteArray content = VaultAttachmentStore::read(item.id, attachment.id, *key, directory);
        result.attachments.push_back(
            {attachment.id, attachment.filename, Base64::encode(content), attachment.addedAt});
    }
    return result;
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

    Payload payload;
    for (const VaultItem& item : items)
        payload.items.push_back(packed(item, attachmentKeysByItem[item.id], attachmentDirectory));

    const FileEnvelope envelope =
        sealed(Json::encode(payload, JsonLayout::compact, JsonDates::iso8601), passphrase);
    const QByteArray file = Json::encode(envelope, JsonLayout::pretty);
    // A backup that no import could read must not pass for one.
    if (file.size() > Files::largestReadable)
        throw FileTooLargeError(path);
    Files::writeAtomically(path, file);
}

std::vector<TransferItem> importFile(const QString& path, const QString& passphrase)
{
    const QByteArray file =
        orCorrupt("couldn't read file", [&] { return Files::read(path, Files::largestReadable); });
    const auto envelope =
        orCorrupt("not a transfer file envelope", [&] { return Json::decode<FileEnvelope>(file); });
    const QByteArray payload = opened(envelope, passphrase);

    return orCorrupt("payload decode failed", [&] {
        std::vector<TransferItem> items = Json::decode<Payload>(payload, JsonDates::iso8601).items;
        validateItemIDs(mapped<QStringList>(items, &TransferItem::id));
        return items;
    });
}

} // namespace wexla::VaultTransfer
