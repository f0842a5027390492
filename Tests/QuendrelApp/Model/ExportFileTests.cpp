/*
 * Checks that an export overwrites its target byte for byte and that a failure reads as one clean
 * sentence.
 */
#include "Helpers/Testing.h"
#include "QuendrelApp/Model/ExportFile.h"
#include "Support/Files.h"

namespace wexla::test {

TEST(ExportFile, ReplacesTheFileWithTheTextAsItIs)
{
    const QString path = writeFile(scratchPath("list.csv"), "an older and longer export");
    ExportFile::write("É\r\n", path);
    // É becomes its two UTF-8 bytes, and the line ending is not translated.
    EXPECT_EQ(Files::read(path), "\xC3\x89\r\n");
}

TEST(ExportFile, TheMessageNamesTheFileAndEndsTheReasonOnce)
{
    // Whatever surrounds the reason, one full stop follows it.
    for (const char* reason : {"Disk full", "Disk full.", " Disk full.\n", "Disk full。"}) {
        EXPECT_EQ(ExportFile::failureMessage(Error(reason), "/a/list.csv"),
                  "Export failed for “list.csv”: Disk full. Choose another location and try again.");
    }
}

} // namespace wexla::test
