#pragma once

#include "PluginScanCore/Vault/VaultItem.h"

#include <set>

namespace wexla {

/// The journal of one save: all that is needed to complete or undo it, and no secret. The data file
/// is replaced in one step, so its digest tells which of the two is due.
struct StoreTransaction {
    struct Attachment {
        QString itemID;
        QString attachmentID;

        static Attachment fromJson(const JsonReader& json);
        void toJson(JsonWriter& json) const;

        bool operator<(const Attachment& other) const;
    };

    QString targetDigest;
    /// Absent when there was no data file.
    std::optional<QString> originalDigest;
    /// For each account whose secret is replaced, the account that holds the old one.
    QMap<QString, QString> backups;
    /// Created by the save, so deleted by a roll back.
    QStringList absentAccounts;
    /// Deleted by the commit.
    QStringList staleAccounts;
    /// Removed by the commit.
    std::vector<Attachment> obsoleteAttachments;
    /// Brought in by the save, so removed by a roll back.
    std::vector<Attachment> stagedAttachments;
    QString attachmentDirectory;

    QStringList accounts() const { return backups.keys() + absentAccounts + staleAccounts; }
    bool touchesOnlyTheDataFile() const;

    static StoreTransaction fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;
};

using AttachmentReferences = std::set<StoreTransaction::Attachment>;

AttachmentReferences attachmentsOf(const std::vector<VaultItem>& items);
std::vector<StoreTransaction::Attachment> difference(const AttachmentReferences& all,
                                                     const AttachmentReferences& kept);

} // namespace wexla
