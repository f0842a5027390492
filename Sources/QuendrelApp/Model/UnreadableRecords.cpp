/*
 * Turns the path of an unreadable manifest into the texts to show, or into nothing when there is
 * no path.
 */
#include "QuendrelApp/Model/UnreadableRecords.h"

#include "Support/Paths.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {

std::optional<UnreadableRecords> unreadableRecords(const std::optional<QString>& manifest,
                                                   const char* message)
{
    if (!manifest)
        return std::nullopt;
    // For "/a/b.json" the title names only "b.json", while the message gets the whole path.
    return UnreadableRecords{localized("Couldn't read %@.", Paths::lastComponent(*manifest)),
                             localized(message, *manifest)};
}

} // namespace wexla
