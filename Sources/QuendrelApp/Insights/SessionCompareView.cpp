/*
 * Reads a DAW session in the background and shows how its plugins match the inventory. The screen
 * is driven by m_state, which is Empty, Parsing or Loaded and is replaced only through setState;
 * rebuildComparison then derives the table, the summary, the page and the toolbar from it. Changes
 * in the model call rebuildComparison too, without reading the session again. The exports take
 * their rows from the table, so they match what is shown when they are chosen.
 */
#include "QuendrelApp/Insights/SessionCompareView.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Insights/SessionExports.h"
#include "QuendrelApp/Insights/SessionTable.h"
#include "QuendrelApp/Model/ExportFile.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "QuendrelApp/Model/SessionFile.h"
#include "SessionParseCore/SessionParser.h"
#include "Support/Environment.h"
#include "Support/Paths.h"
#include "Support/Text.h"

#include <QPointer>
#include <QStackedLayout>

namespace wexla {

using namespace Layout;

namespace {

using SessionCompare::Status;

// The values are also the indices in m_pages and must match the order of insertion.
enum Page { emptyPage, parsingPage, waitingPage, resultsPage };

constexpr auto wexlaScanIdentifier = "com.tarvost.wexla.scan";

// The separator carries the dot for all but the first extension, so a and b give ".a / .b".
QString supportedList()
{
    return '.' + SessionParser::supportedExtensions().join(" / .");
}

QWidget* emptyState()
{
    return new EmptyState({
        .symbol = "doc.badge.gearshape",
        .title = localized("Check a session against this Mac"),
        .message = localized("Drop a DAW session file here (%@), or use Open Session…. "
                             "The file is read locally — nothing is stored or uploaded.",
                             supportedList()),
    });
}

// The key is only looked up here, once the count is known. A status that no row has gives a chip
// with 0.
Cell countChip(const QString& key, const SessionRows& rows, Status status)
{
    const auto count =
        std::ranges::count(rows, status, [](const SessionRow& row) { return row.verdict.status; });
    return Cells::badge(localized(key, count), statusTint(status));
}

} // namespace

SessionCompareView::SessionCompareView(ScanModel& model, const ScreenServices& services, QWidget* parent)
    : QWidget(parent), m_model(model), m_services(services), m_pages(new QStackedLayout)
{
    // toolbar() and results() create the widgets that rebuildComparison uses, so both come before
    // the first load or setState at the end.
    setLayout(stack({toolbar(), grow(m_pages)}));
    m_pages->insertWidget(emptyPage, emptyState());
    m_pages->insertWidget(parsingPage, loadingState(localized("Reading session…")));
    m_pages->insertWidget(waitingPage, loadingState(localized("Waiting for the plugin scan to finish…")));
    m_pages->insertWidget(resultsPage, results());

    // The path goes to load unchecked by this handler, because load tests the file type itself.
    new DropZone(
        this, [this](const QString& path) { load(path); },
        [this] { failLoad(localized("That doesn't look like a session file (%@).", supportedList())); });
    model.observe(Change::inventory | Change::scanning, this, [this] { rebuildComparison(); });

    // Even the first, empty state goes through setState, which hides the spinner, disables the
    // export and picks the page.
    if (const auto fixture = Text::nonEmpty(environmentValue("WEXLA_MANAGER_FIXTURE_SESSION")))
        load(*fixture);
    else
        setState(Empty());
}

QWidget* SessionCompareView::toolbar()
{
    auto* open = new Button({.name = "openSession",
                             .title = localized("Open Session…"),
                             .symbol = "doc.badge.plus",
                             .small = true,
                             .help = localized("Choose a DAW session file (%@).", supportedList())},
                            [this] { openSession(); });
    m_spinner = new Spinner(localized("Reading session…"));
    m_fileName = new Label({}, {.role = TextRole::caption, .tint = Tint::secondary, .elide = Qt::ElideMiddle},
                           "fileName");
    m_loadError = new Label({}, {TextRole::caption, Tint::fail, 2}, "loadError");

    auto* diagnose = new Button(
        {.name = "openInWexlaScan",
         .title = localized("Open in WEXLA Scan"),
         .symbol = "waveform.badge.magnifyingglass",
         .small = true,
         .help = localized(
             "Advanced session diagnostics (WAV compatibility, portability report) live in the WEXLA Scan app.")},
        [this] { openInWexlaScan(); });
    m_export = new Button({.name = "exportSession",
                           .symbol = "square.and.arrow.up",
                           .kind = ButtonKind::borderless,
                           .small = true,
                           .help = localized("Export the comparison result")});
    addMenuItem(m_export->ensureMenu(), {.name = "exportCSV", .title = localized("Export CSV…")},
                [this] { exportCSV(); });
    addMenuItem(m_export->ensureMenu(), {.name = "exportPDF", .title = localized("Export PDF…")},
                [this] { exportPDF(); });

    // The file name and the error can share one place, as the first needs a Loaded state and the
    // second an Empty one.
    return controlBar({open, m_spinner, grow(widget(row({m_fileName, m_loadError}))), diagnose, m_export});
}

QWidget* SessionCompareView::results()
{
    m_summary = new CellView({}, "summary");
    m_note = new Banner("info.circle", {}, Tint::warn);
    m_note->setObjectName("note");
    m_table = new SessionTable;
    return widget(
        stack({column({m_summary, m_note}, {.margins = Metrics::barMargins}), divider(), grow(m_table)}));
}

void SessionCompareView::openSession()
{
    // The panel may be open when the view is destroyed; load must not run on it then.
    const QPointer guard(this);
    const auto path = m_services.panels.open({
        .choice = OpenPanel::Choice::fileOrFolder,
        .type = FileType{localized("DAW session"), SessionParser::supportedExtensions()},
    });
    if (path && guard)
        load(*path);
}

void SessionCompareView::load(const QString& path)
{
    // An unsupported file also ends the session shown before, since failLoad replaces the state.
    if (!SessionFile::isSupported(path)) {
        return failLoad(localized("Unsupported file type “.%@” — supported: %@.",
                                  SessionFile::extension(path), supportedList()));
    }

    // Must come before the generation is captured below, because setState raises it. If it becomes
    // 5 here and a second load makes it 6, the first result arrives with 5 and is dropped.
    setState(Parsing());
    // The reader is static and owns a copy of the path, so it needs nothing from the view while it
    // runs. The QPointer covers a view destroyed in the meantime.
    m_model.backgroundWork().run([path] { return read(path); },
                                 [view = QPointer(this), generation = m_loadGeneration](State outcome) {
                                     if (view && view->m_loadGeneration == generation)
                                         view->setState(std::move(outcome));
                                 });
}

SessionCompareView::State SessionCompareView::read(const QString& path)
{
    // Failures become an Empty state with a message, so the worker returns a result in these cases
    // too. The handlers are tried in order, and the two load errors must stay ahead of the general
    // one to keep their own wording.
    try {
        return Loaded{path, SessionFile::read(path)};
    } catch (const FileLoadError&) {
        return Empty{localized("Couldn't read the session file.")};
    } catch (const BundleLoadError&) {
        return Empty{localized("Couldn't read the session bundle.")};
    } catch (const std::exception& error) {
        return Empty{localized("Couldn't parse the session: %@", errorDescription(error))};
    }
}

void SessionCompareView::failLoad(const QString& message)
{
    setState(Empty{message});
}

// Raising the generation makes a read still under way stale, also when the new state is a failure.
void SessionCompareView::setState(State state)
{
    ++m_loadGeneration;
    m_state = std::move(state);
    rebuildComparison();
}

void SessionCompareView::rebuildComparison()
{
    const auto* const loaded = std::get_if<Loaded>(&m_state);
    // A loaded session waits while a scan runs and is classified again afterwards against the new
    // inventory.
    if (loaded && m_model.hasCompletedScan() && !m_model.isScanning()) {
        m_table->setRows(sessionRows(loaded->session, SessionFile::extension(loaded->path),
                                     m_model.sessionInventoryIndex()));
        // Reads the rows back from the table, so the table must be filled first.
        showSummary(loaded->session);
        m_pages->setCurrentIndex(resultsPage);
    } else {
        // Without rows the export button is disabled and both exports return early, so old results
        // can't be written.
        m_table->setRows({});
        // Loaded can only get here when the inventory isn't ready, hence the waiting page. A
        // failed load shares the empty page, and its message appears in the toolbar.
        m_pages->setCurrentIndex(loaded                                     ? waitingPage
                                 : std::holds_alternative<Parsing>(m_state) ? parsingPage
                                                                            : emptyPage);
    }
    // Comes last, because the export button depends on the rows just set.
    showToolbar();
}

void SessionCompareView::showToolbar()
{
    const auto* const loaded = std::get_if<Loaded>(&m_state);
    const auto* const empty = std::get_if<Empty>(&m_state);
    m_spinner->setVisible(std::holds_alternative<Parsing>(m_state));
    m_fileName->setOptionalText(loaded ? std::optional<QString>(Paths::lastComponent(loaded->path) + " — "
                                                                + loaded->session.formatLabel)
                                       : std::nullopt);
    // The message is part of the Empty state, so the next change of state removes it without an
    // explicit reset.
    m_loadError->setOptionalText(empty ? empty->loadError : std::nullopt);
    m_export->setEnabled(!m_table->rows().empty());
}

void SessionCompareView::showSummary(const SessionParsedSession& session)
{
    // The plugin total is the number of these rows, while the instance total comes from the
    // session itself.
    const SessionRows& rows = m_table->rows();
    m_summary->setCell(Cells::row({
        countChip(localizationKey("%lld installed"), rows, Status::installed),
        countChip(localizationKey("%lld missing"), rows, Status::missing),
        countChip(localizationKey("%lld need review"), rows, Status::needsReview),
        Cells::stretch(),
        Cells::text(localized("%lld plugin(s), %lld instance(s)", rows.size(), session.totalInstances),
                    Styles::faint),
    }));
    // The text is cleared as well as hidden, so a note from an earlier session doesn't linger.
    m_note->setText(session.note.value_or(QString()));
    m_note->setVisible(session.note.has_value());
}

// While the panel is open a scan may empty the table, or the screen may go, so each writer owns its data.
void SessionCompareView::exportCSV()
{
    if (m_table->rows().empty())
        return;
    ExportFile::save(
        m_model, m_services.panels, {.proposedName = "session-compare.csv", .type = FileType{"CSV", {"csv"}}},
        [rows = m_table->rows()](const QString& path) { ExportFile::write(sessionCSV(rows), path); });
}

void SessionCompareView::exportPDF()
{
    // Rows in the table imply a Loaded state, since rebuildComparison empties the table in the
    // other two. The std::get below relies on this and would throw otherwise.
    if (m_table->rows().empty())
        return;
    ExportFile::save(
        m_model, m_services.panels, {.proposedName = "session-compare.pdf", .type = FileType{"PDF", {"pdf"}}},
        [rows = m_table->rows(), session = std::get<Loaded>(m_state).session](const QString& path) {
            SessionPDFReport::write(rows, session.totalInstances, session.formatLabel, session.note, path);
        });
}

void SessionCompareView::openInWexlaScan()
{
    // Looked up on each click, so an app installed while this screen is open is found. Without it,
    // the alert explains what is needed.
    if (const auto application = m_services.workspace.applicationPath(wexlaScanIdentifier)) {
        m_services.workspace.openApplication(*application);
        return;
    }
    showAlert(this,
              {.title = localized("Open in WEXLA Scan"),
               .message = localized(
                   "WEXLA Scan is not installed on this Mac. Advanced session diagnostics "
                   "(WAV compatibility, full portability report) are part of the separate WEXLA Scan app.")});
}

} // namespace wexla
