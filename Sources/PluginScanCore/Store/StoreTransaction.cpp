#include "PluginScanCore/Store/StoreTransaction.h"

#include "Support/Json.h"

#include <algorithm>
#include <tuple>

namespace wexla {

StoreTransaction::Attachment StoreTransaction::Attachment::fromJson(const JsonReader& json)
{
    return {json["itemID"].as<QString>(), json["attachmentID"].as<QString>()};
}

void StoreTransaction::Attachment::toJson(JsonWriter& json) const
{
    json.set("itemID", itemID);
    json.set("attachmentID", attachmentID);
}

bool StoreTransaction::Attachment::operator<(const Attachment& other) const
{
    return std::tie(itemID, attachmentID) < std::tie(other.itemID, other.attachmentID);
}

bool StoreTransaction::touchesOnlyTheDataFile() const
{
    return accounts().isEmpty() && obsoleteAttachments.empty() && stagedAttachments.empty();
}

StoreTransaction StoreTransaction::fromJson(const JsonReader& json)
{
    return {
        .targetDigest = json["targetDigest"].as<QString>(),
        .originalDigest = json["originalDigest"].optional<QString>(),
        .backups = json["backups"].as<QMap<QString, QString>>(),
        .absentAccounts = json["absentAccounts"].as<QStringList>(),
        .staleAccounts = json["staleAccounts"].as<QStringList>(),
        .obsoleteAttachments = json["obsoleteAttachments"].as<std::vector<Attachment>>(),
        .stagedAttachments = json["stagedAttachments"].as<std::vector<Attachment>>(),
        .attachmentDirectory = json["attachmentDirectory"].as<QString>(),
    };
}

void StoreTransaction::toJson(JsonWriter& json) const
{
    json.set("targetDigest", targetDigest);
    json.set("originalDigest", originalDigest);
    json.set("backups", backups);
    json.set("absentAccounts", absentAccounts);
    json.set("staleAccounts", staleAccounts);
    json.set("obsoleteAttachments", obsoleteAttachments);
    json.set("stagedAttachments", stagedAttachments);
    json.set("attachmentDirectory", attachmentDirectory);
}

AttachmentReferences attachmentsOf(const std::vector<VaultItem>& items)
{
    AttachmentReferences references;
    for (const VaultItem& item : items) {
        for (const VaultAttachmentMeta& attachment : item.attachments)
            references.insert({item.id, attachment.id});
    }
    return references;
}

std::vector<StoreTransaction::Attachment> difference(const AttachmentReferences& all,
                                                     const AttachmentReferences& kept)
{
    std::vector<StoreTransaction::Attachment> rest;
    std::set_difference(all.begin(), all.end(), kept.begin(), kept.end(), std::back_inserter(rest));
    return rest;
}

} // namespace wexla
