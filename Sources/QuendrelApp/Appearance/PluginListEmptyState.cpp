/*
 * Picks the symbol, heading and hint of the placeholder from the list's state, which can change
 * later without a new widget.
 */
#include "QuendrelApp/Appearance/PluginListEmptyState.h"

#include "WexlaLocalizationKit/Localized.h"

namespace wexla {

PluginListEmptyState::PluginListEmptyState(PluginListPresentation::State state)
{
    setState(state);
}

void PluginListEmptyState::setState(PluginListPresentation::State state)
{
    // Every other state gets the general text, so a new one needs its own branch to read
    // differently.
    if (state == PluginListPresentation::State::noSearchResults)
        setContent(
            {"magnifyingglass", localized("No matching plugins"),
             localized("No plugin matches this search. Try a shorter term, or clear the search field.")});
    else
        setContent({"tray", localized("Nothing in this view"),
                    localized("Nothing here right now. Other categories in the sidebar may have results.")});
}

} // namespace wexla
