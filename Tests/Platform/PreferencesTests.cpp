/*
 * Covers preferences kept in a property list file, both through PreferenceDomain and through the
 * shared UserDefaults. Changes wait in memory until synchronize() writes them, so most tests read
 * the result back with a new instance.
 */
#include "Helpers/Testing.h"
#include "Platform/UserDefaults.h"
#include "Support/Files.h"
#include "Support/Paths.h"

namespace wexla::test {
namespace {

TEST(PreferenceDomain, TwoInstancesKeepEachOthersChanges)
{
    const QString path = scratchPath("prefs/domain.plist");
    PreferenceDomain first(path);
    PreferenceDomain second(path);

    // Both instances were created before either wrote. The second must merge its pending key into
    // what the first has saved, or "first" would be lost.
    first.setValue("first", true);
    second.setValue("second", QStringList());
    ASSERT_TRUE(first.synchronize());
    ASSERT_TRUE(second.synchronize());

    EXPECT_EQ(PreferenceDomain(path).values(),
              (PropertyList::Dictionary{{"first", true}, {"second", QStringList()}}));
}

TEST(PreferenceDomain, AChangeThatCouldNotBeWrittenStaysPending)
{
    // A plain file stands where the folder is needed, so the first synchronize() fails; once it is
    // removed, the same pending value goes out.
    const QString obstacle = writeFile(scratchPath("prefs"));
    PreferenceDomain domain(obstacle + "/domain.plist");
    domain.setValue("key", 1);
    EXPECT_FALSE(domain.synchronize());

    Files::removeFile(obstacle);
    EXPECT_TRUE(domain.synchronize());
    EXPECT_EQ(PreferenceDomain(obstacle + "/domain.plist").value("key"), PropertyList(1));
}

TEST(PreferenceDomain, ADamagedFileIsSetAsideBeforeItIsReplaced)
{
    // The markup is never closed, so the file cannot be read; its content must survive under
    // another name.
    const QString path = writeFile(scratchPath("prefs/domain.plist"), "<plist><dict>");
    PreferenceDomain domain(path);
    domain.setValue("key", 1);
    ASSERT_TRUE(domain.synchronize());

    EXPECT_THAT(Files::list(Paths::parent(path)),
                testing::Contains(testing::Field(&DirectoryEntry::name, HasText(".corrupt-"))));
}

TEST(UserDefaults, AValueThatCannotBeWrittenDoesNotHoldUpTheOthers)
{
    // XML 1.0 has no way to write the control character \a, so this value cannot be stored, yet
    // "flag" must still reach the disk.
    UserDefaults::standard().set("folder", "/Volumes/\a");
    UserDefaults::standard().set("flag", false);

    const PreferenceDomain onDisk(PreferenceDomain::physicalPath(PreferenceDomain::applicationID));
    EXPECT_EQ(onDisk.value("flag"), PropertyList(false));
}

TEST(UserDefaults, AValueOfTheWrongTypeReadsAsTheDefault)
{
    UserDefaults& defaults = UserDefaults::standard();
    // The default is the opposite of the value stored next, which tells a value that was read from
    // a fallback.
    defaults.registerDefault("flag", true);

    defaults.set("flag", false);
    EXPECT_EQ(defaults.boolean("flag"), false);
    defaults.set("flag", "no");
    EXPECT_EQ(defaults.boolean("flag"), true);
}

} // namespace
} // namespace wexla::test
