#pragma once

#include "PluginScanCore/Inventory/Plugin.h"

#include <QSet>
#include <QWidget>

#include <vector>

namespace wexla {

class BatchSummary;
class PluginDetails;
class ScanModel;
struct ScreenServices;

/// The inspector: all about one plug-in, or the actions on several. It follows the model by itself, and
/// leaves to its host whatever changes the selection.
class DetailView : public QWidget {
    Q_OBJECT

public:
    DetailView(ScanModel& model, const ScreenServices& services, QWidget* parent = nullptr);

    /// Two or more selected plug-ins give the summary, whatever `plugin` is. Repeating a call costs little.
    void setPlugins(const std::optional<Plugin>& plugin, std::vector<Plugin> selectedPlugins);

Q_SIGNALS:
    void hideProductsRequested(const std::vector<wexla::Plugin>& plugins);
    void hideVendorRequested(const std::optional<QString>& vendor);
    void uninstallRequested(const std::vector<wexla::Plugin>& plugins);
    /// These plug-ins of a multiple selection went to Unused, and should leave the selection.
    void moved(const QSet<QString>& ids);

private:
    QWidget* m_placeholder;
    PluginDetails* m_details;
    BatchSummary* m_summary;
};

} // namespace wexla
