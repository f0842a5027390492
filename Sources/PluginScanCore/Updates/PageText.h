#pragma once

#include <QStringList>

namespace wexla {

/// What a reader sees of a web page, and where its links lead. Any input gives a result, in time
/// proportional to its length.
struct PageText {
    /// One line per block; the cells of a table row share one.
    QString text;
    QStringList linkedFileNames;

    static PageText fromHtml(QStringView html);
};

} // namespace wexla
