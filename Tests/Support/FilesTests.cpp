#include "Helpers/Testing.h"
#include "Support/Files.h"
#include "Support/Paths.h"

namespace wexla::test {
namespace {

TEST(Files, ReadsOnlyRegularFilesWithinTheLimit)
{
    const QString file = writeFile(scratchPath("file"), "12345");
    const QString link = makeLink(scratchPath("link"), file);

    EXPECT_EQ(Files::read(link, 5), "12345");
    EXPECT_THROW(Files::read(file, 4), FileTooLargeError);
    EXPECT_THROW(Files::read(link, 5, Links::noFollow), PosixError);
    for (const QString& path : {makePipe(scratchPath("pipe")), scratchPath(), QString(), file + QChar::Null})
        EXPECT_THROW(Files::read(path), Error) << path;
}

TEST(Files, AListedNameKeepsALeadingByteOrderMark)
{
    // Without it this name would be empty, and a walk would enter the same folder for ever.
    const QString name(QChar::ByteOrderMark);
    makeFolder(scratchPath("folder/" + name));

    EXPECT_EQ(Files::list(scratchPath("folder")).at(0).name, name);
}

TEST(Files, AnAtomicWriteIsPrivateAndReplacesALinkInsteadOfFollowingIt)
{
    const QString target = writeFile(scratchPath("target"), "old");
    const QString path = makeLink(scratchPath("folder/file"), target);

    Files::writeAtomically(path, "new");

    EXPECT_EQ(Files::read(path, 3, Links::noFollow), "new");
    EXPECT_EQ(Files::status(path)->mode & 0777, 0600U);
    EXPECT_EQ(Files::read(target), "old");
}

TEST(Files, AFailedWriteLeavesNothingBehind)
{
    const QString occupied = makeFolder(scratchPath("folder/occupied"));
    EXPECT_THROW(Files::writeAtomically(occupied, "new"), PosixError);
    EXPECT_EQ(Files::list(scratchPath("folder")).size(), 1U);
}

TEST(Files, MovingAsideNeverReplacesAnEarlierCopy)
{
    const QString path = scratchPath("data.json");
    const Date now = Date::fromUnixSeconds(1700.9);

    EXPECT_EQ(Files::moveAside(writeFile(path, "first"), now), path + ".corrupt-1700");
    EXPECT_EQ(Files::moveAside(writeFile(path, "second"), now), path + ".corrupt-1700-2");
    EXPECT_EQ(Files::read(path + ".corrupt-1700"), "first");
}

TEST(Paths, BeingInsideIsNotSharingAPrefix)
{
    EXPECT_TRUE(Paths::isInside("/a/./b/c", "/a/"));
    EXPECT_TRUE(Paths::isInside("/a", "/"));
    for (const char* path : {"/a", "/ab", "/a/../b", "/a/b/../..", "a/b"})
        EXPECT_FALSE(Paths::isInside(path, "/a")) << path;
    EXPECT_FALSE(Paths::isInside("/a", ""));
}

} // namespace
} // namespace wexla::test
