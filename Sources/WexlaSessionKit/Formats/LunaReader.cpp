/*
 * Decides from a folder's contents whether it is a session bundle, and answers with a note and
 * empty metadata in place of plug-ins.
 */
#include "WexlaSessionKit/Formats/LunaReader.h"

#include "Support/Files.h"
#include "Support/Paths.h"

#include <algorithm>

namespace wexla::LunaReader {
namespace {

bool isSessionBundle(const QString& path)
{
    // An `audio` folder settles the matter without a listing.
    if (Files::isDirectory(Paths::join(path, "audio")))
        return true;

    const auto hasDatabaseBeside = [&](const DirectoryEntry& entry) {
        // A `.json` file alone proves nothing; a `.db` file of the same stem must lie beside it.
        return entry.name.endsWith(".json", Qt::CaseInsensitive)
               && Files::isRegularFile(Paths::join(path, Paths::stem(entry.name) + ".db"));
    };
    return std::ranges::any_of(Files::list(path), hasDatabaseBeside);
}

} // namespace

std::optional<SessionParsedSession> read(const QString& bundlePath)
{
    // A failure thrown during the look inside counts as no session and does not reach the caller.
    if (!Files::isDirectory(bundlePath)
        || !attempt([&] { return isSessionBundle(bundlePath); }).value_or(false))
        return std::nullopt;
    return SessionParsedSession{.note =
                                    "The plug-ins of a LUNA session cannot be read, so none were checked.",
                                .metadata = SessionMetadata{}};
}

} // namespace wexla::LunaReader
