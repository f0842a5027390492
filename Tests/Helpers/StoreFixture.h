#pragma once

#include "Helpers/FakeKeychain.h"
#include "Helpers/Testing.h"
#include "PluginScanCore/Store/PluginStore.h"
#include "PluginScanCore/Vault/VaultAttachmentStore.h"
#include "Support/Base64.h"

#include <QDirIterator>

namespace wexla::test {

inline QStringList filesBelow(const QString& folder)
{
    QStringList paths;
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();)
        paths.append(files.next());
    paths.sort();
    return paths;
}

inline QStringList attachmentFiles()
{
    return filesBelow(VaultAttachmentStore::directory());
}

inline QByteArray attachmentContent(const VaultItem& item, std::size_t index)
{
    const QString id = item.attachments.at(index).id;
    return VaultAttachmentStore::read(item.id, id, Base64::decode(item.attachmentKeys[id]).value());
}

/// The stored fields alone, without what a load notes for the next save.
inline UserData contentOf(UserData data)
{
    data.suppressesKeychainPruning = false;
    data.snapshotRevision.reset();
    return data;
}

class StoreFixture : public testing::Test {
protected:
    /// A licence with a serial, and a vault item with a password and one attachment.
    UserData saveSample()
    {
        UserData data{.starred = {"acme|verb"}};
        data.licenses["acme|verb"] = {
            .pluginKey = "acme|verb", .licenseType = "serial", .serial = "SECRET-serial"};
        data.vaultItems.push_back({.id = "item", .title = "Verb", .password = "SECRET-password"});
        VaultAttachmentStore::attach(data.vaultItems[0], "SECRET-invoice", "invoice.pdf");
        store.save(data);
        return data;
    }

    std::shared_ptr<FakeKeychain> keychain = std::make_shared<FakeKeychain>();
    PluginStore store{{.keychainBackend = keychain}};
    QString journalPath = store.path() + ".transaction.json";
    LogCapture log;
};

} // namespace wexla::test
