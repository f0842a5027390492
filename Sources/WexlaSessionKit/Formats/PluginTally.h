#pragma once

#include "WexlaSessionKit/Formats/SessionParsedSession.h"

#include <QHash>

#include <utility>

namespace wexla {

/// Gathers the instances that a reader finds into one plug-in for each vendor and name.
class PluginTally {
public:
    void add(SessionParsedPlugin plugin);

    /// A session of the plug-ins and their total, and nothing else.
    SessionParsedSession session() const { return m_session; }

private:
    SessionParsedSession m_session;
    QHash<std::pair<QString, QString>, std::size_t> m_positions;
};

} // namespace wexla
