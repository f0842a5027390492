/*
 * Declares the dashboard widget and the state it keeps between refreshes: the user's overrides,
 * the latest usage statistics and pointers to the widgets it refills. The constructor calls the
 * section builders once, which set those pointers, and from then on the recompute and show methods
 * update the contents.
 */
#pragma once

#include "PluginScanCore/Inventory/ClassificationOverrides.h"
#include "QuendrelApp/Appearance/ScreenServices.h"
#include "QuendrelApp/Insights/InventoryInsights.h"
#include "QuendrelApp/Model/Usage/UsageStore.h"

#include <QWidget>

class QBoxLayout;

namespace wexla {

class BarChart;
class KPICard;
class Label;
class ProductList;
class ScanModel;
class UsageSection;

/// The dashboard: key figures, two charts, the most-used plug-ins, and the user's own categories.
class InsightsView : public QWidget {
    Q_OBJECT

public:
    InsightsView(ScanModel& model, const ScreenServices& services, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    using Product = InventoryInsights::Product;

    // The section builders create their widgets and store them in the members below as a side
    // effect, so they are meant to run once.
    QLayout* kpiRow();
    QWidget* categoryBar();
    QWidget* formatDonut();
    QWidget* overridesSection();
    QWidget* reclassifySection();
    QLayout* overrideRow(const Product& product);
    QLayout* unknownRow(const Product& product);

    void recomputeClassification();
    void showInventoryFigures(const InventoryInsights& insights);
    void showCharts(const InventoryInsights& insights);
    void showProducts(const InventoryInsights& insights);
    void showUnusedCount();
    void showUsage();

    void pickSessionFolder();
    void reclassify(const Product& product, std::optional<PluginCategory> category);

    // Held by reference, so the model has to outlive the view.
    ScanModel& m_model;
    ScreenServices m_services;
    // Loaded before the constructor's body runs, so the first recomputation already applies the
    // stored categories.
    ClassificationOverrides m_overrides = ClassificationOverrides::load();
    UsageStore m_usageStore = UsageStore::load();

    QBoxLayout* m_figures = nullptr;
    KPICard* m_total = nullptr;
    KPICard* m_intelOnly = nullptr;
    KPICard* m_unused = nullptr;
    KPICard* m_sessions = nullptr;
    BarChart* m_categories = nullptr;
    Label* m_classified = nullptr;
    BarChart* m_formats = nullptr;
    UsageSection* m_usage = nullptr;
    Label* m_overridesSubtitle = nullptr;
    ProductList* m_overridden = nullptr;
    Label* m_unknownSubtitle = nullptr;
    ProductList* m_unknown = nullptr;
    Label* m_unknownFooter = nullptr;
};

} // namespace wexla
