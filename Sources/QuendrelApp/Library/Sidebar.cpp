/*
 * Builds the column of filter rows and keeps its counts, marks and focus in step with the model. A
 * click on a row only emits filterRequested; the mark moves when setFilter() is called, so the
 * owner decides whether the filter changes. Model changes come in through two observers, one that
 * rebuilds the named lists and one that rewrites the counts. Drops take a path of their own, from
 * IDs to plug-ins to an edit of the model, and a successful edit is announced to assistive
 * technology. The rows' names double as the tutorial's step IDs, by which a row is found and
 * scrolled into view.
 */
#include "QuendrelApp/Library/Sidebar.h"

#include "QuendrelApp/Appearance/BrandViews.h"
#include "QuendrelApp/Appearance/Tour/TutorialOverlay.h"
#include "QuendrelApp/Library/ContentTitles.h"
#include "QuendrelApp/Library/Selection.h"
#include "Support/Collections.h"
#include "Support/Formatting.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>

namespace wexla {

using namespace Layout;

namespace {

struct RowSpec {
    Filter::Kind kind;
    /// The row is named "sidebar-" and this, which is also how the tour refers to it.
    const char* name;
    const char* symbol;
    Tint tint = Tint::secondary;
    // A translation key, looked up when the row is built, or null for a row without help.
    const char* help = nullptr;
};

// makeFixedRow() looks a kind up here and uses the result unchecked, so a kind that makeSections()
// passes to it must have an entry. The order on screen comes from makeSections(), not from this
// table.
constexpr auto rowSpecs = std::to_array<RowSpec>({
    {Filter::all, "all", "square.grid.2x2"},
    {Filter::starred, "starred", "star"},
    {Filter::unused, "unused", "archivebox"},
    {Filter::hiddenVendors, "hidden", "eye.slash"},
    {Filter::format, "format-", "puzzlepiece.extension"},
    {Filter::updateAvailable, "updates", "arrow.up.circle", Tint::ok},
    {Filter::intelOnly, "intel", "exclamationmark.triangle", Tint::warn},
    {Filter::iLok, "ilok", "lock", Tint::warn,
     localizationKey("Products with real iLok / PACE licensing (non-AAX PACE evidence — every AAX is "
                     "PACE-wrapped by Avid, so AAX alone does not count)")},
    {Filter::duplicates, "duplicates", "doc.on.doc"},
    {Filter::downloads, "downloads", "folder.badge.gearshape"},
    {Filter::demosTrials, "demos", "exclamationmark.circle", Tint::warn},
    {Filter::installedLongAgo, "old", "calendar.badge.clock"},
    {Filter::sessionCompare, "session", "doc.badge.gearshape", Tint::secondary,
     localizationKey("Open or drop a DAW session file to check which of its plugins are installed on this "
                     "Mac. Parsed locally — nothing is stored or uploaded.")},
    {Filter::insights, "insights", "chart.bar.xaxis", Tint::secondary,
     localizationKey("Charts of plugin types, formats, and most-used. No data is uploaded.")},
    {Filter::immersive, "immersive", "airpodsmax"},
    {Filter::licenses, "licenses", "key.fill", Tint::secondary,
     localizationKey("Licenses you own, imported from an iLok License Manager CSV export you download "
                     "yourself. Everything stays on this Mac.")},
    {Filter::vault, "vault", "lock.rectangle"},
    {Filter::profileCompare, "compare", "laptopcomputer.and.arrow.down"},
});

// The changes that make showCounts() run again. A new case in countOf() that reads another part of
// the model needs its change here too, or its number goes stale.
constexpr Changes countInputs =
    libraryListInputs | Change::unused | Change::downloads | Change::licenses | Change::vault;

// No value means that the row has no count at all, as for insights or the comparisons, which
// differs from a count of 0. Named lists also end up in the default case, as showListCounts()
// deals with them.
std::optional<qsizetype> countOf(const ScanModel& model, const Filter& filter)
{
    switch (filter.kind()) {
    case Filter::all:
        return model.visiblePluginCount();
    case Filter::starred:
        return model.starredCount();
    case Filter::unused:
        return std::ssize(model.unused());
    case Filter::hiddenVendors:
        return model.hiddenVendors().size() + model.hiddenProducts().size();
    case Filter::format:
        return model.count(filter.pluginFormat());
    case Filter::updateAvailable:
        return model.effectiveUpdateCount();
    case Filter::intelOnly:
        return model.intelOnlyCount();
    case Filter::iLok:
        return model.iLokCount();
    case Filter::duplicates:
        return model.duplicateCount();
    case Filter::downloads:
        return std::ssize(model.downloadsItems());
    case Filter::demosTrials:
        return model.demosTrialsCount();
    case Filter::installedLongAgo:
        return model.installedLongAgoCount();
    case Filter::immersive:
        return model.immersiveCount();
    case Filter::licenses:
        return model.visibleILokLicenses().size();
    case Filter::vault:
        return std::ssize(model.vaultItems());
    default:
        return std::nullopt;
    }
}

QLayout* sectionTitle(const QString& title)
{
    return row({new Label(title, Styles::sectionTitle)},
               {.margins = {Metrics::spacing, Metrics::roomy, Metrics::spacing, Metrics::tight}});
}

} // namespace

// The order in the body matters. makeSections() creates the fixed rows and the check box that the
// later calls use: showLists() marks the current row and falls back on the first fixed one, and
// showCounts() comes last because it also fills in the list rows that showLists() has just made.
Sidebar::Sidebar(ScanModel& model, TutorialState& tutorial, SelectedPlugins selectedPlugins)
    : Surface(Tint::panel), m_model(model), m_tutorial(tutorial),
      m_selectedPlugins(std::move(selectedPlugins))
{
    constexpr int markSize = 40;
    setObjectName("sidebar");
    m_page = new ScrollPage(makeSections(), {Metrics::spacing, 0, Metrics::spacing, Metrics::roomy});
    QLayout* const brand = row({new WexlaBrandLockup(markSize), stretch},
                               {.margins = {Metrics::roomy, Metrics::roomy, 0, Metrics::close}});
    setLayout(stack({brand, grow(m_page)}));

    model.observe(Change::namedLists, this, [this] { showLists(); });
    model.observe(countInputs, this, [this] { showCounts(); });
    connect(&tutorial, &TutorialState::changed, this, &Sidebar::revealTutorialTarget);
    showLists();
    showCounts();
}

// Emits nothing, so an owner can call it in answer to filterRequested without starting a loop. It
// scrolls only while the sidebar is visible.
void Sidebar::setFilter(const Filter& filter)
{
    m_filter = filter;
    markCurrentRow();
    if (SidebarRow* const current = currentRow(); current && isVisible())
        m_page->ensureWidgetVisible(current, 0, Metrics::spacing);
}

// Up and Down move through the fixed rows and the lists as one sequence. The filter is installed
// on the rows by makeRow(), so the watched object is one of them.
bool Sidebar::eventFilter(QObject* watched, QEvent* event)
{
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;

    const std::vector<SidebarRow*> all = rows();
    // On the third of 20 rows the index is 2, so Up wants 1 and Down wants 3. On the first row Up
    // wants -1, which the test below turns down.
    const auto wanted = std::ranges::find(all, watched) - all.begin() + (key == Qt::Key_Up ? -1 : 1);
    if (wanted >= 0 && wanted < std::ssize(all)) {
        all[wanted]->setFocus(Qt::TabFocusReason);
        all[wanted]->click();
    }
    // The key is consumed at either end too, so it doesn't go on to the row or its parents.
    return true;
}

void Sidebar::resizeEvent(QResizeEvent*)
{
    // The page has its new height only after this event.
    QTimer::singleShot(0, this, &Sidebar::revealTutorialTarget);
}

// Rows are made in the order in which they are shown, and this must stay so: m_fixedRows records
// that order, the arrow keys follow it, and its first entry is the fallback stop for the Tab key.
QLayout* Sidebar::makeSections()
{
    QBoxLayout* const sections = stack({});
    const auto addRows = [&](const std::vector<Filter>& filters) {
        for (const Filter& filter : filters)
            append(sections, {makeFixedRow(filter)});
    };

    append(sections, {sectionTitle(localized("Library"))});
    addRows({Filter::all, Filter::starred, Filter::unused, Filter::hiddenVendors});

    append(sections, {sectionTitle(localized("Formats"))});
    addRows(mapped<std::vector<Filter>>(allCases<PluginFormat>(), Filter::ofFormat));

    // The check box for paid upgrades goes right below the updates row that it belongs to, so
    // these two are not added through addRows.
    append(sections,
           {sectionTitle(localized("Status")), makeFixedRow(Filter::updateAvailable), makePaidUpgradesRow()});
    addRows({Filter::intelOnly, Filter::iLok, Filter::duplicates, Filter::downloads, Filter::demosTrials,
             Filter::installedLongAgo});

    append(sections, {sectionTitle(localized("Studio"))});
    addRows({Filter::sessionCompare, Filter::insights, Filter::immersive, Filter::licenses, Filter::vault,
             Filter::profileCompare});

    append(sections, {sectionTitle(localized("Lists")), m_lists,
                      row({makeNewListButton(), stretch}, {.margins = {Metrics::tight, 0, 0, 0}})});
    return sections;
}

// Shared by fixed rows and list rows, so that both get the arrow keys and the click. The lambda
// holds its own copy of the filter, as the content may be a temporary.
SidebarRow* Sidebar::makeRow(const QString& name, const SidebarRow::Content& content)
{
    auto* const result = new SidebarRow(name, content);
    result->installEventFilter(this);
    connect(result, &SidebarRow::clicked, this,
            [this, filter = content.filter] { Q_EMIT filterRequested(filter); });
    return result;
}

SidebarRow* Sidebar::makeFixedRow(const Filter& filter)
{
    const RowSpec& spec = *std::ranges::find(rowSpecs, filter.kind(), &RowSpec::kind);
    const QString title = contentTitle(m_model, filter);
    // The formats share one table entry, so the title is added to tell their names apart: a format
    // titled VST3 gives "sidebar-format-VST3".
    const QString name = "sidebar-" + QString(spec.name) + (spec.kind == Filter::format ? title : QString());
    SidebarRow* const result = makeRow(name, {filter, title, spec.symbol, spec.tint});
    if (spec.help)
        setHelp(result, localized(spec.help));
    setTutorialAnchor(result, name);

    const auto starLabel = [](qsizetype count) { return localized("Star %lld plugin(s)", count); };
    const auto hideLabel = [](qsizetype count) { return localized("Hide %lld plugin(s)", count); };
    // A drop label is given a count and the row's title. These two labels need only the count, so
    // this adapter ignores the title.
    const auto untitled = [](const CountedText& label) {
        return [label](qsizetype count, const QString&) { return label(count); };
    };
    if (filter == Filter::starred)
        acceptDrops(result, untitled(starLabel), starLabel,
                    [this](const std::vector<Plugin>& plugins) { return m_model.setStarred(plugins, true); });
    if (filter == Filter::hiddenVendors)
        acceptDrops(result, untitled(hideLabel), hideLabel,
                    [this](const std::vector<Plugin>& plugins) { return m_model.hideProducts(plugins); });
    return m_fixedRows.emplace_back(result);
}

QLayout* Sidebar::makePaidUpgradesRow()
{
    m_hidePaidUpgrades = checkBox(localized("Hide paid upgrades"), "hidePaidUpgrades");
    m_hidePaidUpgrades->setFont(textFont(TextRole::caption));
    // Ignoring the width hint keeps a long translation from widening the column.
    m_hidePaidUpgrades->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_hidePaidUpgrades->setFixedHeight(Metrics::smallControlHeight);
    // clicked is emitted for the user's clicks but not for setChecked(), so showCounts() can
    // update the box without writing back to the model.
    connect(m_hidePaidUpgrades, &QCheckBox::clicked, &m_model, &ScanModel::setHidePaidUpgrades);
    constexpr int indent = 24;
    return row({m_hidePaidUpgrades}, {.margins = {Metrics::close + indent, 0, 0, 0}});
}

std::vector<SidebarRow*> Sidebar::rows() const
{
    return concatenated(m_fixedRows, m_listRows);
}

// Null when no row has the filter, for example once the list it refers to has been deleted.
SidebarRow* Sidebar::currentRow() const
{
    const std::vector<SidebarRow*> all = rows();
    const auto found = std::ranges::find(all, m_filter, &SidebarRow::filter);
    return found == all.end() ? nullptr : *found;
}

// Run after a change of filter and after the lists are rebuilt, since new rows carry no mark yet.
// Without a current row nothing is checked, but the first fixed row still lets the Tab key in.
void Sidebar::markCurrentRow()
{
    const SidebarRow* const current = currentRow();
    // Like any list, the rows are a single stop for the Tab key.
    const SidebarRow* const tabStop = current ? current : m_fixedRows.front();
    for (SidebarRow* each : rows()) {
        each->setChecked(each == current);
        each->setFocusPolicy(each == tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void Sidebar::showCounts()
{
    for (SidebarRow* each : m_fixedRows) {
        if (const auto count = countOf(m_model, each->filter()))
            each->setCountText(Formatting::number(*count));
        // The warning is set on every pass, so it goes away once the unused plug-ins can be read
        // again.
        if (each->filter().kind() == Filter::unused) {
            const auto unreadable = m_model.unreadableUnused();
            each->setWarning(unreadable ? std::optional(unreadable->title + '\n' + unreadable->message)
                                        : std::nullopt);
        }
    }
    showListCounts();

    m_hidePaidUpgrades->setChecked(m_model.hidePaidUpgrades());
    // The box stays visible while it is checked, even with no updates to count. Otherwise hiding
    // the last paid upgrade would also hide the way to bring it back.
    m_hidePaidUpgrades->setVisible(m_model.hidePaidUpgrades() || m_model.effectiveUpdateCount() > 0);
}

// The label is for the drop itself, the announcement for afterwards. The edit's result decides
// whether anything is announced.
void Sidebar::acceptDrops(SidebarRow* target, SidebarRow::DropAction::Label label, CountedText announcement,
                          Edit edit)
{
    const auto perform = [this, announcement = std::move(announcement),
                          edit = std::move(edit)](const QStringList& ids) {
        // Going through a Selection drops repeated IDs and those the model no longer has: for a, a
        // and b with b gone, one plug-in is edited and the announcement says 1.
        const std::vector<Plugin> plugins =
            pluginsOf(Selection{{ids.begin(), ids.end()}}.among(m_model.rows()));
        if (!plugins.empty() && edit(plugins))
            announce(announcement(std::ssize(plugins)));
    };
    target->setDropAction({std::move(label), perform});
}

void Sidebar::announce(const QString& text)
{
    // The event carries no text of its own, so the description has to be in place before it is
    // sent.
    setAccessibleDescription(text);
    QAccessibleEvent event(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

// Runs when the tutorial changes and after a resize. A step whose ID names no row leaves the
// scroll position alone.
void Sidebar::revealTutorialTarget()
{
    if (!m_tutorial.isActive())
        return;
    // Puts the middle of the row in the middle of the view: a centre at 600 in a view 400 high
    // gives 400. The scroll bar clamps values beyond its range, so rows near the ends simply stop
    // there.
    if (const auto* target = m_page->findChild<SidebarRow*>(m_tutorial.currentStep().id))
        m_page->verticalScrollBar()->setValue(target->geometry().center().y()
                                              - m_page->viewport()->height() / 2);
}

} // namespace wexla
