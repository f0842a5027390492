/*
 * Builds the main window's content and joins its parts through signals. A filter picked in the
 * sidebar reaches setFilter(), which hands it to the sidebar, the library and the toolbar
 * controls, then swaps the screen and tells the outside. The library owns the selection, and its
 * changed() signal brings the titles and the inspector up to date. The constructor's order is
 * fixed: widgets, layout, connections and last the first display, which uses what the earlier
 * steps made.
 */
#include "QuendrelApp/Library/ContentView.h"

#include "QuendrelApp/Appearance/Controls/TabOrder.h"
#include "QuendrelApp/Appearance/Tour/TutorialOverlay.h"
#include "QuendrelApp/Library/ContentTitles.h"
#include "QuendrelApp/Library/DetailView.h"
#include "QuendrelApp/Library/LibraryControls.h"
#include "QuendrelApp/Library/LibraryView.h"
#include "QuendrelApp/Library/ModelAlerts.h"
#include "QuendrelApp/Library/MoveProgress.h"
#include "QuendrelApp/Library/Sidebar.h"
#include "QuendrelApp/Library/SlidingPane.h"
#include "QuendrelApp/Library/ToolbarButtons.h"

#include <QEvent>
#include <QSplitter>

namespace wexla {

using namespace Layout;

namespace {

constexpr int narrowestSidebar = 200;
constexpr int sidebarWidth = 220;
constexpr int inspectorWidth = 300;

constexpr Changes titleInputs = libraryListInputs | Change::updateCheck | Change::productVerification
                                | Change::licenses | Change::unused | Change::downloads | Change::vault;

} // namespace

// Members are initialised in the order of their declaration, and the header depends on it: the
// controls, the screen's controls and both toggles must exist by then. The sidebar's callback
// reads m_library, which is set later, so it must not run while the sidebar is being built.
ContentView::ContentView(ScanModel& model, const ScreenServices& services, QWidget* parent)
    : QWidget(parent), m_model(model), m_services(services),
      m_sidebar(new Sidebar(model, services.tutorial, [this] { return m_library->selectedPlugins(); })),
      m_sidebarToggle(toolbarButton("sidebarToggle", "sidebar.left", localized("Hide Sidebar"),
                                    [this] { setSidebarShown(m_sidebar->isHidden()); })),
      m_controls(new LibraryControls(model)),
      m_inspectorToggle(toolbarButton("inspectorToggle", "sidebar.right", {},
                                      [this] { setInspectorShown(!m_inspectorPane->isOpen()); })),
      m_header(new ScreenHeader({new MoveProgress(model), m_controls, m_screenControls, m_inspectorToggle},
                                {m_sidebarToggle})),
      m_library(new LibraryView(model, services)), m_screenHost(widget(stack({}), "screen")),
      m_inspector(new DetailView(model, services))
{
    setObjectName("content");
    setLayout(stack({makeSplitView()}));
    new ModelAlerts(model, services.workspace, this);

    connectParts();
    connectInspector();
    connectExports();
    // After the parts, so that the sidebar is back by the time the overlay looks for its targets.
    new TutorialOverlay(this, services.tutorial);
    // Needs the pane that makeDetailColumn() made, and gives the toggle its first help text, left
    // empty above.
    setInspectorShown(true);
    // setFilter() returns early for a filter that is already set, and the library sent its first
    // changed() before anything was connected, so the first screen and titles are asked for here.
    showScreen();
    showTitles();
    m_library->setFocus();
}

void ContentView::setFilter(const Filter& filter)
{
    if (filter == m_filter)
        return;
    // Stored before the parts are told: m_library->setFilter() emits changed(), and showTitles()
    // then reads m_filter.
    m_filter = filter;
    m_sidebar->setFilter(filter);
    m_library->setFilter(filter);
    m_controls->setFilter(filter);
    showScreen();
    Q_EMIT filterChanged(m_filter);
}

bool ContentView::event(QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        m_model.setUndoManager(&m_undoManager);
    // A spontaneous show comes from the window system, as when a minimised window returns, and is
    // no reason to scan or to offer the tour.
    if (event->type() == QEvent::Show && !event->spontaneous())
        appear();
    return QWidget::event(event);
}

bool ContentView::focusNextPrevChild(bool next)
{
    return focusInLayoutOrder(*this, next);
}

QWidget* ContentView::makeSplitView()
{
    m_sidebar->setMinimumWidth(narrowestSidebar);
    auto* const split = new QSplitter;
    // If a drag could collapse the sidebar to nothing, isHidden() would still call it shown, and
    // the toggle would offer to hide it.
    split->setChildrenCollapsible(false);
    split->addWidget(m_sidebar);
    split->addWidget(makeDetailColumn());
    // The sidebar has no stretch, so width that the window gains goes to the detail column; the
    // second size below is just a starting value.
    split->setStretchFactor(1, 1);
    split->setSizes({sidebarWidth, sidebarWidth});
    return split;
}

QWidget* ContentView::makeDetailColumn()
{
    QWidget* const inspector = widget(
        row({divider(Qt::Vertical), grow(new Surface(Tint::panel, stack({m_inspector})))}, {.spacing = 0}));
    m_inspectorPane = new SlidingPane(inspector, inspectorWidth);
    return new Surface(
        Tint::canvas,
        stack({m_header, grow(row({grow(m_library), grow(m_screenHost), m_inspectorPane}, {.spacing = 0}))}));
}

void ContentView::connectParts()
{
    connect(m_sidebar, &Sidebar::filterRequested, this, &ContentView::setFilter);
    connect(m_controls, &LibraryControls::viewModeChosen, m_library, &LibraryView::setViewMode);
    connect(m_controls, &LibraryControls::searchChanged, m_library, &LibraryView::setSearch);
    connect(m_controls, &LibraryControls::listBatchRequested, this, &ContentView::requestListBatch);
    connect(m_library, &LibraryView::uninstallRequested, this, &ContentView::requestUninstallToTrash);
    connect(m_library, &LibraryView::changed, this, &ContentView::showTitles);
    m_model.observe(titleInputs, this, [this] { showTitles(); });

    // Most of the tour points at the sidebar.
    const auto followTour = [this] {
        m_sidebarToggle->setEnabled(!m_services.tutorial.isActive());
        if (m_services.tutorial.isActive())
            setSidebarShown(true);
    };
    connect(&m_services.tutorial, &TutorialState::changed, this, followTour);
    followTour();
    // The tour's card would open under the alert about a damaged data file, where it cannot be answered.
    const auto holdTour = [this] {
        m_services.tutorial.holdAutomaticStart(m_model.isStoreLoadWarningPresented());
    };
    m_model.observe(Change::storeLoadWarning, this, holdTour);
    holdTour();
}

void ContentView::appear()
{
    if (m_model.plugins().empty())
        m_model.scan();
    m_services.tutorial.tryAutoShowAfterLaunchDelay();
}

void ContentView::showTitles()
{
    const QString current = contentTitle(m_model, m_filter);
    m_header->setTitle(current);
    m_header->setSubtitle(contentSubtitle(m_model, m_filter));
    // m_title is replaced before the signal, so a slot that calls title() gets the new text; an
    // unchanged title sends nothing.
    if (std::exchange(m_title, current) != current)
        Q_EMIT titleChanged(current);
}

void ContentView::setSidebarShown(bool shown)
{
    m_sidebar->setVisible(shown);
    m_sidebarToggle->setHelp(shown ? localized("Hide Sidebar") : localized("Show Sidebar"));
}

void ContentView::setInspectorShown(bool shown)
{
    m_inspectorPane->setOpen(shown);
    m_inspectorToggle->setTint(shown ? Tint::accentText : Tint::primary);
    m_inspectorToggle->setHelp(shown ? localized("Hide details") : localized("Show details"));
}

} // namespace wexla
