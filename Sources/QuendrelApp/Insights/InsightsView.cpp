/*
 * Builds the dashboard from cards and keeps it in step with the model. Two streams of data meet
 * here: the inventory, which together with the user's overrides is condensed into one
 * InventoryInsights and spread over figures, charts and product lists, and the usage statistics,
 * which come from the stored results or a finished analysis. The section builders run first and
 * set the widget pointers that the show methods fill. A change of category is saved, then takes
 * effect through the same recomputation as a change of the inventory.
 */
#include "QuendrelApp/Insights/InsightsView.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Insights/BarChart.h"
#include "QuendrelApp/Insights/InsightsCards.h"
#include "QuendrelApp/Insights/UsageSection.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "Support/Collections.h"
#include "Support/Formatting.h"

#include <QMenu>

namespace wexla {

using namespace Layout;

namespace {

constexpr qsizetype mostUnknownRows = 50;
constexpr int narrowestForFourFigures = 680;

// The text is built before the condition is looked at, so callers have to pass arguments that are
// valid even when it is false.
std::optional<QString> textIf(bool condition, const QString& text)
{
    return condition ? std::optional(text) : std::nullopt;
}

QWidget* nameAbove(const QString& name, const QString& detail)
{
    return new CellView(
        Cells::column({Cells::text(name), Cells::text(detail, Styles::caption)}, 0).growing());
}

QWidget* reclassifyHelp()
{
    const QStringList lines{
        localized("1. Your override table wins."),
        localized("2. Then the built-in keyword rules — see the classified % under the chart."),
        localized("3. Unknown is shown on the bar chart so you can see what's unclassified."),
        localized(
            "Edit overrides from the list below — pick a category from the menu next to any Unknown plugin."),
    };
    const auto note = [](const QString& line) { return new Label(line, Styles::note); };
    return new Card(localized("How types are decided"), mapped<std::vector<Item>>(lines, note));
}

} // namespace

InsightsView::InsightsView(ScanModel& model, const ScreenServices& services, QWidget* parent)
    : QWidget(parent), m_model(model), m_services(services),
      m_usage(new UsageSection([this] { pickSessionFolder(); }))
{
    // The builders run from left to right and set m_figures, the cards, the charts and the lists;
    // the calls at the end of the constructor write into them, so this has to come before those.
    setLayout(stack({new ScrollPage(column({kpiRow(), categoryBar(), formatDonut(), m_usage,
                                            overridesSection(), reclassifySection(), reclassifyHelp()},
                                           {.spacing = Metrics::section}))}));

    const UsageAnalysis& analysis = model.usageAnalysis();
    connect(&analysis, &UsageAnalysis::progressed, this,
            [this, &analysis] { m_usage->setProgress(analysis.scanProgress()); });
    connect(&analysis, &UsageAnalysis::finished, this, [this](const UsageStore& statistics) {
        m_usageStore = statistics;
        showUsage();
    });
    model.observe(Change::unused, this, [this] { showUnusedCount(); });
    // The usage section is given the model's plug-ins too, so a new inventory has to refresh it as
    // well as the classification.
    model.observe(Change::inventory, this, [this] {
        recomputeClassification();
        showUsage();
    });

    // An analysis can already be under way when the screen opens, and the signals tell nothing of
    // what came before, so the current progress is read once here.
    m_usage->setProgress(analysis.scanProgress());
    recomputeClassification();
    showUnusedCount();
    showUsage();
}

void InsightsView::resizeEvent(QResizeEvent*)
{
    // The direction of the outer box alone changes: from 680 pixels the four cards stand in one
    // row, at 679 the two pairs are stacked as two by two.
    m_figures->setDirection(width() < narrowestForFourFigures ? QBoxLayout::TopToBottom
                                                              : QBoxLayout::LeftToRight);
}

QLayout* InsightsView::kpiRow()
{
    m_total = new KPICard(localized("Total plugins"), "totalPlugins");
    m_intelOnly = new KPICard(localized("Intel-only (Rosetta)"), "intelOnly");
    m_unused = new KPICard(localized("Soft-uninstalled"), "softUninstalled");
    m_sessions = new KPICard(localized("Sessions analysed"), "sessionsAnalysed");

    const auto pair = [](const Item& first, const Item& second) {
        return row({grow(first), grow(second)}, {.spacing = Metrics::section});
    };
    m_figures = pair(pair(m_total, m_intelOnly), pair(m_unused, m_sessions));
    return m_figures;
}

QWidget* InsightsView::categoryBar()
{
    m_categories = new BarChart(Qt::Horizontal, "categoryChart", localized("Category"));
    m_classified = new Label({}, Styles::note, "classified");
    const QString subtitle = localized("Unknown is honest — name an Unknown to teach the rule.");
    return new Card(localized("Plugin types"),
                    {new Label(subtitle, Styles::note), m_categories, m_classified});
}

QWidget* InsightsView::formatDonut()
{
    m_formats = new BarChart(Qt::Vertical, "formatChart", localized("Format"));
    return new Card(localized("By format"),
                    {new Label(localized("AAX / AU / VST3 / VST2 / CLAP split."), Styles::note), m_formats});
}

QWidget* InsightsView::overridesSection()
{
    m_overridesSubtitle = new Label({}, Styles::note);
    m_overridden =
        new ProductList("overrides", [this](const Product& product) { return overrideRow(product); });
    return new Card(localized("Your overrides"), {m_overridesSubtitle, m_overridden});
}

QWidget* InsightsView::reclassifySection()
{
    m_unknownSubtitle = new Label({}, Styles::note);
    m_unknown = new ProductList("unknowns", [this](const Product& product) { return unknownRow(product); });
    m_unknownFooter = new Label({}, Styles::note);
    return new Card(localized("Unknown plugins"), {m_unknownSubtitle, m_unknown, m_unknownFooter});
}

QLayout* InsightsView::overrideRow(const Product& product)
{
    // The handler holds its own copy of the product, since the reference belongs to a list that is
    // gone by the time of the click.
    auto* reset = new Button({.name = "reset",
                              .title = localized("Reset to Unknown"),
                              .kind = ButtonKind::destructive,
                              .small = true},
                             [this, product] { reclassify(product, std::nullopt); });
    reset->setAccessibleDescription(product.name);
    return row({grow(nameAbove(product.name, product.manufacturer)),
                new Label(label(product.category), Styles::caption), reset});
}

QLayout* InsightsView::unknownRow(const Product& product)
{
    auto* classify = new Button({.name = "classify",
                                 .title = localized("Classify…"),
                                 .symbol = "tag",
                                 .kind = ButtonKind::borderless,
                                 .small = true});
    classify->setAccessibleDescription(product.name);
    for (const PluginCategory category : allCases<PluginCategory>()) {
        // Unknown is what the product already is; giving up a category is the work of the reset
        // button, which passes nullopt instead.
        if (category != PluginCategory::unknown) {
            addMenuItem(classify->ensureMenu(), {.name = rawValue(category), .title = label(category)},
                        [this, product, category] { reclassify(product, category); });
        }
    }

    const QString detail = product.manufacturer.isEmpty()
                               ? product.formatsLabel
                               : product.manufacturer + " — " + product.formatsLabel;
    return row({grow(nameAbove(product.name, detail)), classify});
}

// Runs the inventory and the overrides through one computation and hands the result to the three
// methods below, so that figures, charts and lists agree with each other. It needs the widgets in
// place, and has to be called after a change to either input.
void InsightsView::recomputeClassification()
{
    const auto insights = InventoryInsights::of(m_model.rows(), m_overrides.map);
    showInventoryFigures(insights);
    showCharts(insights);
    showProducts(insights);
}

void InsightsView::showInventoryFigures(const InventoryInsights& insights)
{
    const bool needsRosetta = insights.intelOnlyCount > 0;
    m_total->setFigure(Formatting::number(std::ssize(m_model.plugins())));
    m_intelOnly->setFigure(Formatting::number(insights.intelOnlyCount),
                           textIf(needsRosetta, localized("Runs under Rosetta")),
                           needsRosetta ? Tint::warn : Tint::primary);
}

void InsightsView::showCharts(const InventoryInsights& insights)
{
    using Bars = std::vector<BarChart::Bar>;
    m_categories->setBars(mapped<Bars>(insights.categoryCounts, [](const auto& entry) {
        const auto [category, count] = entry;
        return BarChart::Bar{label(category), count,
                             category == PluginCategory::unknown ? Tint::gray : Tint::accent};
    }));
    m_formats->setBars(mapped<Bars>(insights.formatCounts, [](const auto& entry) {
        const auto [format, count] = entry;
        return BarChart::Bar{rawValue(format), count, formatTint(format)};
    }));

    // An empty inventory has no percentage, so the label is passed nullopt; value_or(0) merely
    // lets the text be built. The number of overrides counts the whole map, so it can exceed the
    // products listed as overridden, which are those found in the inventory.
    const std::optional<double> percent = insights.classifiedPercent;
    m_classified->setOptionalText(
        textIf(percent.has_value(), localized("%.1f%% classified · overrides applied: %lld",
                                              percent.value_or(0), m_overrides.map.size())));
}

void InsightsView::showProducts(const InventoryInsights& insights)
{
    const std::vector<Product>& overridden = insights.overriddenPlugins;
    m_overridesSubtitle->setText(
        overridden.empty()
            ? localized("None yet — categories you assign below appear here and can be undone.")
            : localized("%lld product(s) you classified by hand. Reset returns one to the built-in rules.",
                        overridden.size()));
    m_overridden->setProducts(overridden);

    const std::vector<Product>& unknown = insights.unknownPlugins;
    // With 63 unknown products this is 13: the first 50 get rows and the footer says 13 more. With
    // 50 or fewer it is 0 and the whole list is shown.
    const qsizetype beyond = std::max<qsizetype>(0, std::ssize(unknown) - mostUnknownRows);
    m_unknownSubtitle->setText(
        localized("%lld unclassified — pick a category from the menu.", unknown.size()));
    m_unknown->setProducts({unknown.begin(), unknown.end() - beyond});
    m_unknownFooter->setOptionalText(unknown.empty()
                                         ? localized("No Unknown plugins — everything is classified.")
                                         : textIf(beyond > 0, localized("… and %lld more", beyond)));

    // A new row's button would otherwise come last in the whole window.
    QWidget* previous = m_usage->analyseButton();
    // Links the buttons into one chain: exchange hands over the previous button and puts the
    // current one in its place, so the focus goes from the analyse button through the overrides to
    // the unknown products.
    for (QWidget* const button : m_overridden->buttons() + m_unknown->buttons())
        setTabOrder(std::exchange(previous, button), button);
}

void InsightsView::showUnusedCount()
{
    // A list that couldn't be read must not pass for an empty one, so a dash and the title of the
    // problem replace the number.
    if (const auto unreadable = m_model.unreadableUnused()) {
        m_unused->setFigure("—", unreadable->title);
        return;
    }
    const qsizetype count = std::ssize(m_model.unused());
    m_unused->setFigure(Formatting::number(count), textIf(count > 0, localized("Move to Unused to undo")));
}

void InsightsView::showUsage()
{
    const qint64 count = m_usageStore.sessionCount;
    m_sessions->setFigure(QString::number(count),
                          count > 0 ? localized("Across %lld session(s)", count)
                                    : localized("Not analysed yet"),
                          count > 0 ? Tint::ok : Tint::warn);
    m_usage->setUsage(m_usageStore, m_model.plugins());
}

void InsightsView::pickSessionFolder()
{
    // The screen may be gone by the time the panel closes.
    UsageAnalysis& analysis = m_model.usageAnalysis();
    // Nothing after the panel closes may touch a member; the local reference reaches the analysis
    // without the view. Without a chosen folder no analysis starts.
    if (const auto folder = m_services.panels.open({.choice = OpenPanel::Choice::folder}))
        analysis.start(*folder);
}

void InsightsView::reclassify(const Product& product, std::optional<PluginCategory> category)
{
    // The change is made to a copy and saved before it is adopted. If saving fails, m_overrides
    // and the screen keep the former category, and the model gets the error message.
    ClassificationOverrides changed = m_overrides;
    changed.set(category, product.productKey);
    if (!changed.save())
        return m_model.setLastError(localized("Couldn't save the category of “%@”.", product.name));

    m_overrides = std::move(changed);
    recomputeClassification();
}

} // namespace wexla
