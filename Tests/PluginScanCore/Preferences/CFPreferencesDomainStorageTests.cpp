/*
 * Checks a preference domain kept in a property list file. Writes and removals are held back until
 * synchronize, which puts them in the file. Reading distinguishes a missing file, which is an
 * empty domain, from a damaged or unreachable one, which is an error; otherwise a caller could
 * take lost preferences for absent ones.
 */
#include "Helpers/Testing.h"
#include "PluginScanCore/Preferences/CFPreferencesDomainStorage.h"
#include "Support/Files.h"

#include <cmath>

namespace wexla::test {
namespace {

using Dictionary = PropertyList::Dictionary;
using Kind = PreferenceDomainStorageError::Kind;

class DomainStorage : public testing::Test {
protected:
    // The fallback text keeps a read that succeeds by mistake visible in the failed comparison.
    QString readFailure()
    {
        return thrownDescription([&] { storage.readPersistentSnapshot(); }).value_or("no failure");
    }

    CFPreferencesDomainStorage storage{scratchPath("folder/domain")};
    const QString path = scratchPath("folder/domain.plist");
};

TEST_F(DomainStorage, ChangesReachTheFileWithSynchronize)
{
    // Neither the file nor its folder has been made yet, and that counts as an empty domain.
    EXPECT_EQ(storage.readPersistentSnapshot(), Dictionary());
    storage.write("kept", true);
    storage.write("removed", std::nan(""));
    storage.remove("removed");
    storage.remove("never there");
    // Nothing is on disk before synchronize, so the removed key never reaches the file.
    EXPECT_FALSE(Files::exists(path));

    storage.synchronize();
    EXPECT_EQ(PropertyList::dictionaryAt(path), PropertyList(Dictionary{{"kept", true}}));
}

TEST_F(DomainStorage, ADamagedFileIsNotAnEmptyDomain)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"", "zero-byte plist"},
        {"<plist><dict>", "PropertyListSerialization failed: "},
        {"<plist><array/></plist>", "top-level is array, expected a dictionary"},
    };
    for (const auto& [contents, reason] : cases) {
        writeFile(path, contents);
        EXPECT_THAT(readFailure(), HasText(" at " + path + ": " + reason));
        // A failed read must leave the damaged bytes as they are, since they may be the only copy.
        EXPECT_EQ(Files::read(path), contents);
    }

    Files::removeFile(path);
    // Opening a pipe that has no writer would block, so the kind of file has to be checked before
    // it is read.
    makePipe(path);
    EXPECT_THAT(readFailure(), HasText("not a regular file (st_mode "));
}

TEST_F(DomainStorage, AFolderThatCannotBeUsedFailsReadsAndSynchronizes)
{
    // A regular file now stands where the folder should be, so nothing can exist below it.
    writeFile(scratchPath("folder"));
    EXPECT_THAT(readFailure(), HasText("stat failed: Not a directory (errno 20)"));

    storage.write("key", "value");
    EXPECT_EQ(thrownKind<PreferenceDomainStorageError>([&] { storage.synchronize(); }),
              Kind::synchronizeFailed);
    // The write is still pending after the failed synchronize, and the read now reports that
    // failure instead of the one from stat.
    EXPECT_THAT(readFailure(), HasText("returned false during read"));
}

} // namespace
} // namespace wexla::test
