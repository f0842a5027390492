/*
 * Checks the encrypted store that keeps vault attachments on disk, one file for each pair of item
 * and attachment id. The tests write through the store, then damage, link or list the files
 * directly and look at what it refuses. Its error kind tells a file that can't be read from one
 * that doesn't decrypt.
 */
#include "Helpers/Testing.h"
#include "PluginScanCore/Vault/VaultAttachmentStore.h"
#include "Support/Files.h"

namespace wexla::test {
namespace {

using Kind = VaultAttachmentError::Kind;
namespace Attachments = VaultAttachmentStore;

const QByteArray key(32, 'k');

std::optional<Kind> readFailure(const QByteArray& withKey = key)
{
    return thrownKind<VaultAttachmentError>([&] { Attachments::read("item", "file", withKey); });
}

TEST(VaultAttachmentStore, AFileOpensOnlyWholeAndWithItsOwnKey)
{
    const QString path = Attachments::directory() + "/item/file.bin";
    // Nothing has been written yet, so this is a failure to read and not to decrypt.
    EXPECT_EQ(readFailure(), Kind::ioFailed);

    // The second round writes under the same ids and must replace the first file. Sealing adds 28
    // bytes whatever the content, so even an empty attachment has something to verify.
    for (const QByteArray content : {"", "licence"}) {
        EXPECT_EQ(Attachments::write(content, "a.txt", key, "item", "file").sizeBytes, content.size());
        EXPECT_EQ(Files::read(path).size(), content.size() + 28);
        EXPECT_EQ(Attachments::read("item", "file", key), content);
    }
    for (const QByteArray& other : {QByteArray(32, 'x'), key.left(16), key + 'k', QByteArray()})
        EXPECT_EQ(readFailure(other), Kind::decryptFailed);

    const QByteArray sealed = Files::read(path);
    // Flips one bit in each byte in turn, and also cuts the file off before that byte. The last
    // content has 7 bytes, so the sealed file has 35 and 70 damaged forms are tried, from the
    // empty file upwards.
    for (qsizetype index = 0; index < sealed.size(); ++index) {
        QByteArray altered = sealed;
        altered[index] = static_cast<char>(altered[index] ^ 1);
        for (const QByteArray& damaged : {altered, sealed.left(index)}) {
            writeFile(path, damaged);
            EXPECT_EQ(readFailure(), Kind::decryptFailed) << index;
        }
    }
}

TEST(VaultAttachmentStore, ARefusedWriteTouchesNothing)
{
    // If the write went through, there would be no error to unwrap and value() would throw, so a
    // missing refusal fails the test.
    const auto refusal = [](const QByteArray& withKey, const QString& itemID, const QString& attachmentID) {
        return thrown<VaultAttachmentError>(
                   [&] { Attachments::write("x", "x", withKey, itemID, attachmentID); })
            .value()
            .detail();
    };
    EXPECT_THAT(refusal(key, "../item", "file"), HasText("itemID"));
    EXPECT_THAT(refusal(key, "item", "a.b"), HasText("attachmentID"));
    EXPECT_THAT(refusal("short", "item", "file"), HasText("wrong length"));
    // The ids and the key must be checked before the folder is created.
    EXPECT_FALSE(Files::exists(Attachments::directory()));

    const QString outside = writeFile(scratchPath("outside/file.bin"), "theirs");
    // The item's folder is a link to a folder elsewhere. Writing, removing and clearing must not
    // follow it, or they would change files that aren't the store's.
    makeLink(Attachments::directory() + "/item", scratchPath("outside"));
    EXPECT_THAT(refusal(key, "item", "file"), HasText("symlink"));
    Attachments::remove("item", "file");
    EXPECT_EQ(Attachments::deleteAll("item"), 0);
    EXPECT_EQ(Files::read(outside), "theirs");
}

TEST(VaultAttachmentStore, ClearingAFolderSparesWhatIsNoAttachment)
{
    qputenv("QUENDREL_VAULT_ATTACHMENTS", scratchPath("vault").toUtf8());
    for (const char* name : {"a.bin", "b.bin", "notes.txt", "x.BIN", ".bin", "a.b.bin", "c.bin/inner.bin"})
        writeFile(scratchPath("vault/mixed/") + name);
    // The link has a name that fits an attachment, but it is no regular file and must stay.
    makeLink(scratchPath("vault/mixed/d.bin"), "notes.txt");
    writeFile(scratchPath("vault/plain/a.bin"));

    EXPECT_EQ(Attachments::deleteAll("mixed"), 2);
    // Just a.bin and b.bin go. The three odd names, notes.txt, the folder c.bin and the link d.bin
    // make the 6 that remain.
    EXPECT_EQ(Files::list(scratchPath("vault/mixed")).size(), 6);
    EXPECT_EQ(Attachments::deleteAll("plain"), 1);
    // A folder left empty is removed as well, unlike the mixed one.
    EXPECT_FALSE(Files::exists(scratchPath("vault/plain")));
}

} // namespace
} // namespace wexla::test
