#pragma once

#include "PluginCore/SessionCompare.h"
#include "WexlaSessionKit/Formats/SessionParsedSession.h"

namespace wexla {

/// One plug-in of a session, and whether this machine can load it.
struct SessionRow {
    enum class Column { plugin, vendor, instances, status, why };

    QString vendor;
    QString name;
    qint64 count = 0;
    SessionCompare::Verdict verdict;

    /// Problems come first.
    int statusRank() const;

    bool operator==(const SessionRow&) const = default;
};

using SessionRows = std::vector<SessionRow>;

/// In the session's order. `ext` is its extension in lower case.
SessionRows sessionRows(const SessionParsedSession& session, const QString& ext,
                        const SessionCompare::Index& installed);

/// In English, and a key for `localized`.
QString statusWord(SessionCompare::Status status);

/// The columns that the user has sorted by: the latest decides, and the earlier ones break its ties.
class SessionSortOrder {
public:
    void prefer(SessionRow::Column column, Qt::SortOrder direction);

    /// Rows that compare equal keep their order.
    void sort(SessionRows& rows) const;

private:
    struct Criterion {
        SessionRow::Column column;
        Qt::SortOrder direction;
    };

    /// The latest last.
    std::vector<Criterion> m_criteria{{SessionRow::Column::status, Qt::AscendingOrder}};
};

} // namespace wexla
