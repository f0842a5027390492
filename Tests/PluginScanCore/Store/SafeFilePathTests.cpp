/*
 * Tries each path guard with input it must accept and input it must refuse, and compares the kind
 * of the refusal, so that a refusal for the wrong reason fails too. The link and root tests build
 * real files and links in the scratch folder, because those guards look at the disk.
 */
#include "Helpers/Testing.h"
#include "PluginScanCore/Store/SafeFilePath.h"

namespace wexla::test {
namespace {

using Kind = SafeFilePathError::Kind;

// An empty result equals no Kind, so an expectation built on this also fails when no kind comes
// back.
std::optional<Kind> refusal(const std::function<void()>& action)
{
    return thrownKind<SafeFilePathError>(action);
}

TEST(SafeFilePath, IdentifiersAreShortAndPlainAscii)
{
    // 64 characters is the longest identifier accepted; the list below starts refusing at 65.
    for (const QString& safe : QStringList{"-", "0F8FAD5B-D9CB", QString(64, u'a')})
        EXPECT_TRUE(SafeFilePath::isSafePathComponent(safe)) << safe;
    // "é" and the full-width "１" count as a letter and a digit in Unicode, so a check by character
    // class would let them through.
    for (const QString& unsafe :
         QStringList{"", "..", "a.b", "a_b", "a b", "a/b", "é", "１", QString(65, u'a')})
        EXPECT_FALSE(SafeFilePath::isSafePathComponent(unsafe)) << unsafe;
}

TEST(SafeFilePath, NoStepOfAChildPathMayBeALink)
{
    const QString root = makeFolder(scratchPath("root"));
    // The target does not exist, so a check that follows links would take this step for one yet to
    // be created.
    makeLink(root + "/dangling", "/nowhere");
    makeLink(scratchPath("alias"), root);

    EXPECT_EQ(SafeFilePath::safeChildPath(root + "/./", {"new", "item"}), root + "/new/item");
    EXPECT_EQ(refusal([&] {
                  SafeFilePath::safeChildPath(root, {"dangling", "item"});
              }),
              Kind::symlinkEncountered);
    EXPECT_EQ(refusal([&] { SafeFilePath::safeChildPath(scratchPath("alias"), {}); }),
              Kind::symlinkEncountered);
    // Both lists hold the same two bad components; the first one decides the kind.
    EXPECT_EQ(refusal([&] { SafeFilePath::safeChildPath(root, {"", ".."}); }), Kind::emptyComponent);
    EXPECT_EQ(refusal([&] { SafeFilePath::safeChildPath(root, {"..", ""}); }), Kind::unsafeComponent);
}

TEST(SafeFilePath, ALeafCannotLeaveItsFolder)
{
    EXPECT_EQ(SafeFilePath::safeAppend(scratchPath(), "My Plugin.vst3"), scratchPath("My Plugin.vst3"));
    for (const QString& leaf : QStringList{".", "..", "a/b", QString("a") + QChar::Null})
        EXPECT_EQ(refusal([&] { SafeFilePath::safeAppend(scratchPath(), leaf); }), Kind::unsafeComponent)
            << leaf;
}

TEST(SafeFilePath, DirectChildren)
{
    EXPECT_NO_THROW(SafeFilePath::assertDirectChild("/a/", "/a/./b"));
    // "/ab" shares only its text with "/a", and "/a/." and "/a/" are the folder itself.
    for (const char* path : {"/a/b/c", "/ab", "/a/..", "/a/.", "/a/"})
        EXPECT_EQ(refusal([&] { SafeFilePath::assertDirectChild("/a", path); }), Kind::notADirectChild)
            << path;
}

TEST(SafeFilePath, AResolvedPathMustStayUnderItsRoot)
{
    const QString root = makeFolder(scratchPath("data"));
    const QString inside = writeFile(root + "/file");
    // "data2" begins with "data", so comparing plain text prefixes would place this file inside
    // the root.
    const QString sibling = writeFile(scratchPath("data2/file"));

    EXPECT_EQ(SafeFilePath::resolveUnderRoot(makeLink(root + "/in", inside), root), inside);
    EXPECT_EQ(SafeFilePath::resolveUnderRoot(root, root), root);
    for (const QString& path : {sibling, makeLink(root + "/out", sibling), root + "/missing"})
        EXPECT_EQ(refusal([&] { SafeFilePath::resolveUnderRoot(path, root); }), Kind::escapesRoot) << path;
}

} // namespace
} // namespace wexla::test
