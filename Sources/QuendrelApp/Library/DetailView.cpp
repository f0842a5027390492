/*
 * Switches the inspector between a placeholder, one plug-in's details and a batch summary, of
 * which exactly one is visible.
 */
#include "QuendrelApp/Library/DetailView.h"

#include "QuendrelApp/Library/BatchSummary.h"
#include "QuendrelApp/Library/PluginDetails.h"

namespace wexla {

using namespace Layout;

DetailView::DetailView(ScanModel& model, const ScreenServices& services, QWidget* parent)
    : QWidget(parent), m_placeholder(new EmptyState({"puzzlepiece.extension", localized("Select a plugin")})),
      m_details(new PluginDetails(model, services, *this)), m_summary(new BatchSummary(model, *this))
{
    setObjectName("inspector");
    setLayout(stack({grow(m_placeholder), grow(m_details), grow(m_summary)}));
    setPlugins(std::nullopt, {});
}

void DetailView::setPlugins(const std::optional<Plugin>& plugin, std::vector<Plugin> selectedPlugins)
{
    const bool isBatch = selectedPlugins.size() >= 2;
    // Passed on even for none or one, so that the summary doesn't hold on to an earlier batch. The
    // count above is taken first, because this moves the vector away.
    m_summary->setPlugins(std::move(selectedPlugins));
    if (plugin && !isBatch)
        m_details->setPlugin(*plugin);

    m_placeholder->setVisible(!isBatch && !plugin);
    m_details->setVisible(!isBatch && plugin);
    m_summary->setVisible(isBatch);
}

} // namespace wexla
