#pragma once

#include <QString>

namespace wexla {

/// What a screen says in place of the records of a folder that cannot be read.
struct UnreadableRecords {
    /// Names the file.
    QString title;
    /// Says what has become of the items that the records would list.
    QString message;

    bool operator==(const UnreadableRecords&) const = default;
};

} // namespace wexla
