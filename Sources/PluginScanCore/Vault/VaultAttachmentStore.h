#pragma once

#include "PluginScanCore/Vault/VaultAttachmentError.h"
#include "PluginScanCore/Vault/VaultItem.h"

#include <QByteArray>

/// The files attached to vault items, each sealed under a 256-bit key of its own and kept at
/// "<directory>/<item id>/<attachment id>.bin". A failed read or write is a `VaultAttachmentError`.
namespace wexla::VaultAttachmentStore {

/// The user's attachment folder, which need not exist.
QString directory();

/// Throws `SafeFilePathError` for an unsafe id and for a symbolic link on the way.
QString filePath(const QString& itemID, const QString& attachmentID,
                 const QString& directory = VaultAttachmentStore::directory());

VaultAttachmentMeta write(const QByteArray& plaintext, const QString& filename, const QByteArray& key,
                          const QString& itemID, const QString& attachmentID,
                          const QString& directory = VaultAttachmentStore::directory());

/// Writes the content under a new id and a new key, and enters both in the item.
VaultAttachmentMeta& attach(VaultItem& item, const QByteArray& plaintext, const QString& filename,
                            const QString& directory = VaultAttachmentStore::directory());

QByteArray read(const QString& itemID, const QString& attachmentID, const QByteArray& key,
                const QString& directory = VaultAttachmentStore::directory());

/// Never fails.
void remove(const QString& itemID, const QString& attachmentID,
            const QString& directory = VaultAttachmentStore::directory());

/// Removes the item's attachment files, and its folder if nothing else is in it. Returns how many
/// files went; never fails.
int deleteAll(const QString& itemID, const QString& directory = VaultAttachmentStore::directory());

} // namespace wexla::VaultAttachmentStore
