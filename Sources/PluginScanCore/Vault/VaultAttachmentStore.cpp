#include "PluginScanCore/Vault/VaultAttachmentStore.h"

#include "Platform/Locations.h"
#include "PluginScanCore/Store/SafeFilePath.h"
#include "Support/Base64.h"
#include "Support/Crypto.h"
#include "Support/Environment.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"
#include "Support/Uuid.h"

#include <QDir>

namespace wexla::VaultAttachmentStore {
namespace {

constexpr QLatin1String fileSuffix(".bin");

template <class Step>
auto reportingAsIoFailure(Step step)
{
    try {
        return step();
    } catch (const Error& error) {
        throw VaultAttachmentError::ioFailed(errorDescription(error));
    }
}

bool isAttachmentFile(const DirectoryEntry& entry)
{
    return entry.kind == FileKind::regular && entry.name.endsWith(fileSuffix)
           && SafeFilePath::isSafePathComponent(entry.name.chopped(fileSuffix.size()));
}

} // namespace

QString directory()
{
    return Text::nonEmpty(environmentValue("QUENDREL_VAULT_ATTACHMENTS"))
        .value_or(Locations::inSupportFolder("VaultAttachments"));
}

QString filePath(const QString& itemID, const QString& attachmentID, const QString& directory)
{
    SafeFilePath::assertSafePathComponent(itemID, "itemID");
    SafeFilePath::assertSafePathComponent(attachmentID, "attachmentID");
    return SafeFilePath::safeAppend(SafeFilePath::safeChildPath(directory, {itemID}),
                                    attachmentID + fileSuffix);
}

VaultAttachmentMeta write(const QByteArray& plaintext, const QString& filename, const QByteArray& key,
                          const QString& itemID, const QString& attachmentID, const QString& directory)
{
    reportingAsIoFailure([&] {
        const QString path = filePath(itemID, attachmentID, directory);
        const QByteArray box = Crypto::seal(plaintext, key);
        Files::createDirectories(Paths::parent(path));
        Files::writeAtomically(path, box);
    });
    return {.id = attachmentID, .filename = filename, .sizeBytes = plaintext.size(), .addedAt = Date::now()};
}

VaultAttachmentMeta& attach(VaultItem& item, const QByteArray& plaintext, const QString& filename,
                            const QString& directory)
{
    const QByteArray key = Crypto::randomBytes(Crypto::keySize);
    const VaultAttachmentMeta attachment = write(plaintext, filename, key, item.id, newUuid(), directory);
    item.attachmentKeys.insert(attachment.id, Base64::encode(key));
    return item.attachments.emplace_back(attachment);
}

QByteArray read(const QString& itemID, const QString& attachmentID, const QByteArray& key,
                const QString& directory)
{
    const QString path = reportingAsIoFailure([&] { return filePath(itemID, attachmentID, directory); });
    const auto box = attempt([&] { return Files::read(path, Files::largestReadable, Links::noFollow); });
    if (!box)
        throw VaultAttachmentError::ioFailed("attachment file missing");
    const auto plaintext = attempt([&] { return Crypto::open(std::move(*box), key); });
    if (!plaintext)
        throw VaultAttachmentError::decryptFailed();
    return *plaintext;
}

void remove(const QString& itemID, const QString& attachmentID, const QString& directory)
{
    attempt([&] { Files::removeFile(filePath(itemID, attachmentID, directory)); });
}

int deleteAll(const QString& itemID, const QString& directory)
{
    int removed = 0;
    attempt([&] {
        const QString folder = SafeFilePath::safeChildPath(directory, {itemID});
        for (const DirectoryEntry& entry : Files::list(folder)) {
            if (isAttachmentFile(entry)
                && attempt([&] { Files::removeFile(Paths::join(folder, entry.name)); }))
                ++removed;
        }
        QDir().rmdir(folder);
    });
    return removed;
}

} // namespace wexla::VaultAttachmentStore
