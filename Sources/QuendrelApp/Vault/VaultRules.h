#pragma once

#include "PluginScanCore/Vault/VaultTransfer.h"

#include <QSet>
#include <QStringList>

#include <vector>

namespace wexla {

/// The items whose title, vendor or notes hold the query, the newest first. No secret is searched.
std::vector<VaultItem> matchingVaultItems(const std::vector<VaultItem>& items, const QString& search);

/// The kinds of item that the editor offers. They are stored, and so never translated.
namespace VaultKind {
inline constexpr auto serial = "Serial";
inline constexpr auto licenseFilePath = "License file path";
inline constexpr auto iLokAccount = "iLok account";
inline constexpr auto login = "Login credentials";
inline constexpr auto notes = "Notes";

inline constexpr std::array choices{serial, licenseFilePath, iLokAccount, login, notes};
} // namespace VaultKind

/// As they are stored: the offered kinds in their order, then any others, sorted.
QStringList orderedKinds(QSet<QString> kinds);
QString kindsText(const VaultItem& item);

/// What stands for a hidden secret, whatever its length.
inline constexpr auto maskedSecret = "••••";

/// A transfer file can carry any name for an attachment, and the name must not choose a folder.
QString proposedFileName(const VaultAttachmentMeta& attachment);

/// How many items an import adds or replaces.
qsizetype importedCount(const VaultTransfer::ImportPlan& plan,
                        const VaultTransfer::ConflictResolutions& resolutions);

} // namespace wexla
