#pragma once

#include "Support/Date.h"

#include <QMap>
#include <QStringList>

#include <optional>
#include <vector>

namespace wexla {

class JsonReader;
class JsonWriter;

/// What the vault knows of an attached file without decrypting it.
struct VaultAttachmentMeta {
    QString id;
    QString filename;
    /// Of the plain content.
    qint64 sizeBytes = 0;
    Date addedAt;

    static VaultAttachmentMeta fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const VaultAttachmentMeta&) const = default;
};

/// The 256-bit key of each attachment, in Base64, by attachment id.
using AttachmentKeys = QMap<QString, QString>;

/// One record of the user's vault. `serial`, `password` and `attachmentKeys` are secrets: they are
/// kept in the Keychain and never written to JSON.
struct VaultItem {
    static constexpr QStringView keychainAccountPrefix = u"duveziridi-vault:";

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
    std::vector<VaultAttachmentMeta> attachments;
    AttachmentKeys attachmentKeys;
    /// The load found keys whose files are missing or do not open.
    bool attachmentRecoveryPending = false;

    QString keychainAccount() const { return keychainAccountPrefix.toString() + id; }

    static VaultItem fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const VaultItem&) const = default;
};

} // namespace wexla
