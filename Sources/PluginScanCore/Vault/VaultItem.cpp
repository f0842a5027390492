#include "PluginScanCore/Vault/VaultItem.h"

#include "Support/Json.h"
#include "Support/Uuid.h"

namespace wexla {

VaultAttachmentMeta VaultAttachmentMeta::fromJson(const JsonReader& json)
{
    return {
        .id = json["id"].as<QString>(),
        .filename = json["filename"].as<QString>(),
        .sizeBytes = json["sizeBytes"].as<qint64>(),
        .addedAt = json["addedAt"].as<Date>(),
    };
}

void VaultAttachmentMeta::toJson(JsonWriter& json) const
{
    json.set("id", id);
    json.set("filename", filename);
    json.set("sizeBytes", sizeBytes);
    json.set("addedAt", addedAt);
}

VaultItem VaultItem::fromJson(const JsonReader& json)
{
    return {
        .id = json["id"].isAbsent() ? newUuid() : json["id"].as<QString>(),
        .title = json["title"].valueOr<QString>(),
        .vendor = json["vendor"].optional<QString>(),
        .types = json["types"].valueOr<QStringList>(),
        .licenseFilePath = json["licenseFilePath"].optional<QString>(),
        .iLokAccount = json["iLokAccount"].optional<QString>(),
        .username = json["username"].optional<QString>(),
        .serial = json["serial"].optional<QString>(),
        .password = json["password"].optional<QString>(),
        .notes = json["notes"].optional<QString>(),
        .createdAt = json["createdAt"].valueOr(Date::now()),
        .attachments = json["attachments"].valueOr<std::vector<VaultAttachmentMeta>>(),
        .attachmentRecoveryPending = json["attachmentRecoveryPending"].valueOr(false),
    };
}

void VaultItem::toJson(JsonWriter& json) const
{
    json.set("id", id);
    json.set("title", title);
    json.set("vendor", vendor);
    json.set("types", types);
    json.set("licenseFilePath", licenseFilePath);
    json.set("iLokAccount", iLokAccount);
    json.set("username", username);
    json.set("notes", notes);
    json.set("createdAt", createdAt);
    json.set("attachments", attachments);
    if (attachmentRecoveryPending)
        json.set("attachmentRecoveryPending", true);
}

} // namespace wexla
