#include "QuendrelApp/Library/BatchSummary.h"

#include "QuendrelApp/Library/BundleMates.h"
#include "QuendrelApp/Library/DetailView.h"
#include "QuendrelApp/Library/MoveProgress.h"

namespace wexla {

using namespace Layout;

BatchSummary::BatchSummary(ScanModel& model, DetailView& inspector)
    : m_model(model), m_inspector(inspector), m_count(new Label({}, Styles::title, "selectedCount"))
{
    setObjectName("batchSummary");
    m_moveToUnused =
        new Button({.name = "batchUnused", .title = localized("Move to Unused…"), .symbol = "archivebox"},
                   [this] { confirmMoveToUnused(); });
    // The host answers a request by changing the selection, so it gets a copy.
    m_uninstall = new Button({.name = "batchUninstall",
                              .title = localized("Uninstall (Move to Trash)…"),
                              .symbol = "trash",
                              .kind = ButtonKind::destructive},
                             [this] { Q_EMIT m_inspector.uninstallRequested(std::vector(m_plugins)); });
    auto* hide =
        new Button({.name = "batchHide", .title = localized("Hide selected plugins"), .symbol = "eye.slash"},
                   [this] { Q_EMIT m_inspector.hideProductsRequested(std::vector(m_plugins)); });
    m_star = new Button({.name = "batchStar"}, [this] { m_model.setStarred(m_plugins, !areAllStarred()); });

    setLayout(column(
        {aligned(new CellView(Cells::symbol("checklist", Tint::secondary, 32)), Qt::AlignLeft),
         column({m_count,
                 new Label(localized("Batch actions apply to every selected plugin."), Styles::explanation)},
                {.spacing = Metrics::tight}),
         divider(), column({m_moveToUnused, m_uninstall, m_star, hide, new MoveProgress(model)}), stretch},
        {.spacing = Metrics::section, .margins = Metrics::pageMargins}));
    model.observe(Change::stars | Change::trash | Change::unusedMove, this, [this] { showState(); });
}

void BatchSummary::setPlugins(std::vector<Plugin> plugins)
{
    m_plugins = std::move(plugins);
    showState();
}

bool BatchSummary::areAllStarred() const
{
    return std::ranges::all_of(
        m_plugins, [this](const Plugin& plugin) { return m_model.starred().contains(plugin.productKey()); });
}

void BatchSummary::confirmMoveToUnused()
{
    const QString message = localized(
        "Each selected bundle is moved into the managed Unused folder. You can restore every bundle any time from the Unused list — nothing is deleted.");
    confirm(this,
            {localized("Move %lld plugins to Unused?", std::ssize(m_plugins)),
             BundleMates::withWarning(message, m_plugins, m_model.plugins())},
            localized("Move to Unused"), ButtonKind::destructive, [this, plugins = m_plugins] {
                // The inspector lasts as long as the window; the selection may change meanwhile.
                m_model.performMoveToUnused(
                    plugins, localized("Move to Unused"), &m_inspector,
                    [this](const QSet<QString>& ids) { Q_EMIT m_inspector.moved(ids); });
            });
}

void BatchSummary::showState()
{
    const bool areStarred = areAllStarred();
    m_count->setText(localized("%lld selected", std::ssize(m_plugins)));
    m_star->setTitle(areStarred ? localized("Unstar") : localized("Star"));
    m_moveToUnused->setEnabled(!m_model.isMovingPlugins());
    m_uninstall->setEnabled(!m_model.isMovingPlugins());
}

} // namespace wexla
