/*
 * Accepts or refuses a session by its extension alone, and only then looks on disk for the audio
 * folder: within the path itself for "luna", beside the session for the others.
 */
#include "WexlaSessionKit/Formats/PrepSessionIntake.h"

#include "Support/Collections.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"

namespace wexla::PrepSessionIntake {
namespace {

std::optional<QString> subfolder(const QString& parent, const QString& name)
{
    const QString path = Paths::join(parent, name);
    return Files::isDirectory(path) ? std::optional(path) : std::nullopt;
}

} // namespace

std::optional<AudioFolder> audioFolder(const QString& sessionPath)
{
    // The accepted extensions are in lower case, so "Song.PTX" has to become "ptx" before the
    // comparison.
    const QString extension = Text::lowercased(Paths::extension(sessionPath));
    if (!contains(readableExtensions, extension))
        return std::nullopt;

    const bool isBundle = extension == u"luna";
    const auto folder = isBundle ? subfolder(sessionPath, "audio") : siblingAudioFolder(sessionPath);
    if (!folder)
        return std::nullopt;
    return AudioFolder{isBundle ? AudioFolder::Kind::bundle : AudioFolder::Kind::sibling, *folder};
}

// Does not look at the extension: "/a/Song.ptx" gives "/a/Audio Files" if that is a directory.
std::optional<QString> siblingAudioFolder(const QString& sessionPath)
{
    return subfolder(Paths::parent(sessionPath), "Audio Files");
}

} // namespace wexla::PrepSessionIntake
