/*
 * Adds up the blocks allocated to the files below a folder, opening each subfolder relative to its
 * parent. A folder that cannot be opened counts as zero.
 */
#include "PluginScanCore/Scanners/BundleSize.h"

#include "Support/Files.h"

#include <QScopeGuard>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace wexla::BundleSize {
namespace {

constexpr qint64 bytesPerBlock = 512;
constexpr int depthLimit = 64;

/// Most of a scan's time is spent here, so it walks by descriptor and never builds a path.
qint64 sumBelow(int parent, const char* name, int depth)
{
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return 0;
    DIR* const entries = ::fdopendir(folder);
    // `closedir` also closes the descriptor, so it is closed directly only when `fdopendir`
    // failed.
    const QScopeGuard close([&] { entries ? ::closedir(entries) : ::close(folder); });

    qint64 sum = 0;
    while (const dirent* const entry = entries ? ::readdir(entries) : nullptr) {
        struct stat status {};
        // The dot test also drops "." and "..", which would send the recursion in circles. Links
        // are examined but not followed, so they are neither counted nor entered.
        if (entry->d_name[0] == '.' || ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // A folder stays open while its subfolders are walked, so the depth limit also bounds the
        // open descriptors.
        if (S_ISREG(status.st_mode))
            sum += status.st_blocks * bytesPerBlock;
        else if (S_ISDIR(status.st_mode) && depth < depthLimit)
            sum += sumBelow(folder, entry->d_name, depth + 1);
    }
    return sum;
}

} // namespace

std::optional<qint64> allocatedBytes(const QString& path)
{
    if (!Files::exists(path))
        return std::nullopt;
    return sumBelow(AT_FDCWD, nativePath(path).constData(), 0);
}

} // namespace wexla::BundleSize
