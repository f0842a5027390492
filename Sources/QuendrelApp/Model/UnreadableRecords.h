#pragma once

#include <QString>

#include <optional>

namespace wexla {

/// What a screen says in place of the records of a folder that cannot be read.
struct UnreadableRecords {
    /// Names the file.
    QString title;
    /// Says what has become of the items that the records would list.
    QString message;

    bool operator==(const UnreadableRecords&) const = default;
};

/// Of a manifest, if it is one that cannot be read; `message` is the key of a text that takes its path.
std::optional<UnreadableRecords> unreadableRecords(const std::optional<QString>& manifest,
                                                   const char* message);

} // namespace wexla
