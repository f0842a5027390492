#pragma once

#include "PluginScanCore/Vault/VaultItem.h"

namespace wexla::VaultTransfer {

/// The transfer file writes its content apart from the rest of the JSON, as it may be large.
struct TransferAttachment {
    /// In the vault that it came from.
    QString id;
    QString filename;
    /// The plain content.
    QByteArray content;
    Date addedAt;

    bool operator==(const TransferAttachment&) const = default;
};

/// A vault item on its way to another machine. Its JSON holds the secrets, so it is only ever sealed.
struct TransferItem {
    QString id;
    QString title;
    std::optional<QString> vendor;
    QStringList types;
    std::optional<QString> licenseFilePath;
    std::optional<QString> iLokAccount;
    std::optional<QString> username;
    std::optional<QString> serial;
    std::optional<QString> password;
    std::optional<QString> notes;
    Date createdAt;
    std::vector<TransferAttachment> attachments;

    // Both leave the attachments out.
    static TransferItem from(const VaultItem& item);
    VaultItem toVaultItem() const;

    // These too; the transfer file adds them.
    static TransferItem fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const TransferItem&) const = default;
};

} // namespace wexla::VaultTransfer
