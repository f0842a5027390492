#include "PluginScanCore/Vault/TransferItem.h"

#include "Support/Json.h"

namespace wexla::VaultTransfer {
namespace {

template <class To, class From>
To withFieldsOf(const From& item)
{
    return {
        .id = item.id,
        .title = item.title,
        .vendor = item.vendor,
        .types = item.types,
        .licenseFilePath = item.licenseFilePath,
        .iLokAccount = item.iLokAccount,
        .username = item.username,
        .serial = item.serial,
        .password = item.password,
        .notes = item.notes,
        .createdAt = item.createdAt,
    };
}

} // namespace

TransferItem TransferItem::from(const VaultItem& item)
{
    return withFieldsOf<TransferItem>(item);
}

VaultItem TransferItem::toVaultItem() const
{
    return withFieldsOf<VaultItem>(*this);
}

TransferItem TransferItem::fromJson(const JsonReader& json)
{
    return {
        .id = json["id"].as<QString>(),
        .title = json["title"].as<QString>(),
        .vendor = json["vendor"].optional<QString>(),
        .types = json["types"].as<QStringList>(),
        .licenseFilePath = json["licenseFilePath"].optional<QString>(),
        .iLokAccount = json["iLokAccount"].optional<QString>(),
        .username = json["username"].optional<QString>(),
        .serial = json["serial"].optional<QString>(),
        .password = json["password"].optional<QString>(),
        .notes = json["notes"].optional<QString>(),
        .createdAt = json["createdAt"].as<Date>(),
    };
}

void TransferItem::toJson(JsonWriter& json) const
{
    json.set("id", id);
    json.set("title", title);
    json.set("vendor", vendor);
    json.set("types", types);
    json.set("licenseFilePath", licenseFilePath);
    json.set("iLokAccount", iLokAccount);
    json.set("username", username);
    json.set("serial", serial);
    json.set("password", password);
    json.set("notes", notes);
    json.set("createdAt", createdAt);
}

} // namespace wexla::VaultTransfer
