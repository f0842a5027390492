/*
 * Runs the file helpers on real files in a scratch folder: bounded reads, listings, atomic writes,
 * moving aside, the instance lock and the clearing of temporaries. The helpers that set a scene
 * return the path they made, so it goes straight into the call under test. The path checks at the
 * end compare texts alone.
 */
#include "Helpers/Testing.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Uuid.h"

namespace wexla::test {
namespace {

TEST(Files, ReadsOnlyRegularFilesWithinTheLimit)
{
    const QString file = writeFile(scratchPath("file"), "12345");
    const QString link = makeLink(scratchPath("link"), file);

    // The limit is inclusive: five bytes pass at 5 and fail at 4. Links are followed unless the
    // caller says otherwise.
    EXPECT_EQ(Files::read(link, 5), "12345");
    EXPECT_THROW(Files::read(file, 4), FileTooLargeError);
    EXPECT_THROW(Files::read(link, 5, Links::noFollow), PosixError);
    // Opening a pipe that nobody writes to would normally block, so it has to be refused without
    // waiting. The last path would name the readable file if a C call cut it at the null.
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

    // This read refuses links, so it succeeds only if the link itself gave way to a regular file.
    EXPECT_EQ(Files::read(path, 3, Links::noFollow), "new");
    EXPECT_EQ(Files::status(path)->mode & 0777, 0600U);
    EXPECT_EQ(Files::read(target), "old");
}

TEST(Files, AFailedWriteLeavesNothingBehind)
{
    const QString occupied = makeFolder(scratchPath("folder/occupied"));
    // A file cannot take the place of a folder, so the write fails. The count of one then shows
    // that no temporary file stayed beside the folder.
    EXPECT_THROW(Files::writeAtomically(occupied, "new"), PosixError);
    EXPECT_EQ(Files::list(scratchPath("folder")).size(), 1U);
}

TEST(Files, MovingAsideNeverReplacesAnEarlierCopy)
{
    const QString path = scratchPath("data.json");
    // The fraction is cut off, not rounded, so the suffix is 1700. The second move falls in the
    // same second and has to find a free name, hence the -2.
    const Date now = Date::fromUnixSeconds(1700.9);

    EXPECT_EQ(Files::moveAside(writeFile(path, "first"), now), path + ".corrupt-1700");
    EXPECT_EQ(Files::moveAside(writeFile(path, "second"), now), path + ".corrupt-1700-2");
    EXPECT_EQ(Files::read(path + ".corrupt-1700"), "first");
}

TEST(InstanceLock, OnlyTheFirstOfInstancesIsAloneAndOnlyUntilItShares)
{
    const QString path = scratchPath("instances.lock");
    {
        InstanceLock first(path);
        EXPECT_TRUE(first.isAlone());
        // Until the first shares, a second would wait; a lock on another descriptor behaves as another
        // process's would.
        first.share();
        const InstanceLock second(path);
        EXPECT_FALSE(first.isAlone());
        EXPECT_FALSE(second.isAlone());
    }
    // Both locks went with the block above, so a new instance is alone again.
    EXPECT_TRUE(InstanceLock(path).isAlone());
}

TEST(Files, OnlyTheTemporaryFilesOfAtomicWritesCountAsAbandoned)
{
    const QString folder = makeFolder(scratchPath("data"));
    const QString abandoned = writeFile(folder + '/' + '.' + newUuid() + ".tmp");
    // Each of these misses the pattern in one respect: the UUID is in lower case, there is no
    // UUID, it is a folder, or it is an ordinary file.
    const QStringList kept{
        writeFile(folder + "/." + newUuid().toLower() + ".tmp"), writeFile(folder + "/.notes.tmp"),
        makeFolder(folder + '/' + '.' + newUuid() + ".tmp"), writeFile(folder + "/store.json")};
    EXPECT_EQ(Files::removeAbandonedTemporaries(folder), 1);
    EXPECT_FALSE(Files::exists(abandoned));
    for (const QString& path : kept)
        EXPECT_TRUE(Files::exists(path)) << path;
}

TEST(Paths, BeingInsideIsNotSharingAPrefix)
{
    EXPECT_TRUE(Paths::isInside("/a/./b/c", "/a/"));
    EXPECT_TRUE(Paths::isInside("/a", "/"));
    // A folder is not inside itself, and dots are resolved before the comparison: "/a/b/../.."
    // comes to "/". A relative path is inside no absolute one.
    for (const char* path : {"/a", "/ab", "/a/../b", "/a/b/../..", "a/b"})
        EXPECT_FALSE(Paths::isInside(path, "/a")) << path;
    EXPECT_FALSE(Paths::isInside("/a", ""));
}

} // namespace
} // namespace wexla::test
