#include "PluginScanCore/Store/SecretEnvelopes.h"

#include "Support/Json.h"

namespace wexla {

LicenseSecretEnvelope LicenseSecretEnvelope::of(const LicenseEntry& entry)
{
    return {entry.serial, entry.iLokAccount};
}

void LicenseSecretEnvelope::restoreInto(LicenseEntry& entry) const
{
    entry.serial = serial;
    entry.iLokAccount = ilok;
}

bool LicenseSecretEnvelope::hasSecret() const
{
    return Text::nonEmpty(serial) || Text::nonEmpty(ilok);
}

QString LicenseSecretEnvelope::encoded() const
{
    return QString::fromUtf8(Json::encode(*this, JsonLayout::compact));
}

std::optional<LicenseSecretEnvelope> LicenseSecretEnvelope::decode(const QString& text)
{
    return attempt([&] { return Json::decode<LicenseSecretEnvelope>(text.toUtf8()); });
}

LicenseSecretEnvelope LicenseSecretEnvelope::fromJson(const JsonReader& json)
{
    return {json["serial"].optional<QString>(), json["ilok"].optional<QString>()};
}

void LicenseSecretEnvelope::toJson(JsonWriter& json) const
{
    json.set("serial", serial);
    json.set("ilok", ilok);
}

VaultSecretEnvelope VaultSecretEnvelope::of(const VaultItem& item)
{
    return {item.serial, item.password, item.attachmentKeys};
}

void VaultSecretEnvelope::restoreInto(VaultItem& item) const
{
    item.serial = serial;
    item.password = password;
    item.attachmentKeys = attachmentKeys;
}

bool VaultSecretEnvelope::hasSecret() const
{
    return Text::nonEmpty(serial) || Text::nonEmpty(password) || !attachmentKeys.isEmpty();
}

QString VaultSecretEnvelope::encoded() const
{
    return QString::fromUtf8(Json::encode(*this, JsonLayout::compact));
}

std::optional<VaultSecretEnvelope> VaultSecretEnvelope::decode(const QString& text)
{
    return attempt([&] { return Json::decode<VaultSecretEnvelope>(text.toUtf8()); });
}

VaultSecretEnvelope VaultSecretEnvelope::fromJson(const JsonReader& json)
{
    return {
        .serial = json["serial"].optional<QString>(),
        .password = json["password"].optional<QString>(),
        .attachmentKeys = json["attachmentKeys"].valueOr<AttachmentKeys>(),
    };
}

void VaultSecretEnvelope::toJson(JsonWriter& json) const
{
    json.set("serial", serial);
    json.set("password", password);
    if (!attachmentKeys.isEmpty())
        json.set("attachmentKeys", attachmentKeys);
}

} // namespace wexla
