/*
 * Folds each reported instance into one entry per vendor and name; a hash from that pair to the
 * entry's index finds it again, while the list keeps the order of first appearance.
 */
#include "WexlaSessionKit/Formats/PluginTally.h"

#include "PluginCore/PluginIdentity.h"
#include "Support/Collections.h"
#include "WexlaSessionKit/Formats/SessionReadError.h"

namespace wexla {
namespace {

// Two absent identifiers agree, but one present and one absent do not. So an identifier that was
// once reset stays reset, whatever comes later.
bool nameOneProduct(const std::optional<QString>& first, const std::optional<QString>& second)
{
    return first == second
           || (first && second && PluginIdentity::bundle(*first) == PluginIdentity::bundle(*second));
}

} // namespace

void PluginTally::add(SessionParsedPlugin plugin)
{
    m_session.totalInstances += plugin.count;

    const std::pair key(plugin.vendor, plugin.name);
    if (const auto position = lookUp(m_positions, key)) {
        SessionParsedPlugin& known = m_session.plugins[*position];
        known.count += plugin.count;
        // Two versions may share a name, and finding one installed must not vouch for both.
        if (!nameOneProduct(known.bundleID, plugin.bundleID))
            known.bundleID.reset();
        return;
    }

    // Only a new pair can meet the limit: a plug-in already listed still gains instances when the
    // list is full.
    if (m_session.plugins.size() == mostSessionEntries)
        throw SessionReadError::overcrowded();
    m_positions.insert(key, m_session.plugins.size());
    m_session.plugins.push_back(std::move(plugin));
}

} // namespace wexla
