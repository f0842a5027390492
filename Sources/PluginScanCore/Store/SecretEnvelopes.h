#pragma once

#include "PluginScanCore/Store/LicenseEntry.h"
#include "PluginScanCore/Vault/VaultItem.h"

// The secret fields of one record, as the JSON text of one Keychain item.

namespace wexla {

struct LicenseSecretEnvelope {
    std::optional<QString> serial;
    std::optional<QString> ilok;

    static LicenseSecretEnvelope of(const LicenseEntry& entry);
    void restoreInto(LicenseEntry& entry) const;

    bool hasSecret() const;
    QString encoded() const;
    /// Nothing for a text that is no envelope.
    static std::optional<LicenseSecretEnvelope> decode(const QString& text);

    static LicenseSecretEnvelope fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;
};

struct VaultSecretEnvelope {
    std::optional<QString> serial;
    std::optional<QString> password;
    AttachmentKeys attachmentKeys;

    static VaultSecretEnvelope of(const VaultItem& item);
    void restoreInto(VaultItem& item) const;

    bool hasSecret() const;
    QString encoded() const;
    /// Nothing for a text that is no envelope.
    static std::optional<VaultSecretEnvelope> decode(const QString& text);

    static VaultSecretEnvelope fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;
};

} // namespace wexla
