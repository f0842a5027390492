/*
 * Compares a profile file with the plugins the scan model holds, and exports the model's plugins
 * as such a file. A profile comes from the open panel, a drop or an environment variable, and
 * these routes meet in loadProfile, which sets or clears m_loadedProfile and then calls
 * rebuildProfileComparison. Changes in the model's inventory or scanning state call the same
 * method. It picks the page from two facts, whether a profile is loaded and whether a finished
 * scan is at hand, and turns to showComparison when both hold.
 */
#include "QuendrelApp/Insights/ProfileCompareView.h"

#include "Platform/Host.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Insights/ProfileDiffRows.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "Support/Environment.h"
#include "Support/Formatting.h"
#include "Support/Paths.h"
#include "Support/Text.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QStackedLayout>
#include <QTimer>

namespace wexla {

using namespace Layout;

namespace {

// The values are also the indices in m_pages, so the constructor inserts the pages in this order.
enum Page { emptyPage, waitingPage, inSyncPage, comparisonPage };

// Counted from the start of the fade-in, so the time of the fade-in is part of it.
constexpr std::chrono::seconds savedDuration(2);

FileType profileType()
{
    return {"JSON", {"json"}};
}

QWidget* emptyState()
{
    return new EmptyState({
        .symbol = "laptopcomputer.and.arrow.down",
        .title = localized("Compare this Mac with another machine"),
        .message = localized(
            "Export this Mac's profile, open one from another machine, or drop a profile JSON here."),
    });
}

// An empty host name here turns into "this Mac", so with 212 plugins the text reads "(this Mac,
// 212 plugins)".
Cell headerRow(const QString& myHostName, std::size_t myCount, const SystemProfile& theirs)
{
    constexpr TextStyle machine{TextRole::captionStrong};
    return Cells::row({
        Cells::text(localized("This Mac"), machine),
        Cells::text(localized("(%@, %lld plugins)", Text::nonEmpty(myHostName).value_or("this Mac"), myCount),
                    Styles::caption),
        Cells::text(localized("vs"), Styles::faint),
        Cells::text(theirs.hostName, machine),
        Cells::text(
            localized("(%lld plugins, %@)", theirs.entries.size(), Formatting::mediumDate(theirs.createdAt)),
            Styles::caption),
        Cells::stretch(),
    });
}

/// An animation that fades the widget in when it runs forward, and hides it after running backward.
QPropertyAnimation* fadeOf(QWidget* widget)
{
    // The widget owns the effect and the animation, so both go when it does.
    auto* effect = new QGraphicsOpacityEffect(widget);
    widget->setGraphicsEffect(effect);

    auto* fade = new QPropertyAnimation(effect, "opacity", widget);
    // These values stay as they are for both uses: a backward run goes from 1 to 0.
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    // Opacity 0 alone would leave the widget its place in the layout, so it is really hidden once
    // a backward run ends. The direction is read at that moment, not when the connection is made.
    QObject::connect(fade, &QPropertyAnimation::finished, widget, [fade, widget] {
        widget->setVisible(fade->direction() == QPropertyAnimation::Forward);
    });
    return fade;
}

} // namespace

QString proposedFileName(const SystemProfile& profile)
{
    // Without a host name the result is like "PluginProfile-unknown-20260105.json".
    const QString host = Text::nonEmpty(profile.hostName).value_or("unknown").replace(u' ', u'-');
    return "PluginProfile-" + host + '-' + profile.createdAt.dateTime().toString("yyyyMMdd") + ".json";
}

ProfileCompareView::ProfileCompareView(ScanModel& model, const ScreenServices& services, QWidget* parent)
    : QWidget(parent), m_model(model), m_services(services), m_pages(new QStackedLayout),
      m_inSync(new EmptyState)
{
    // toolbar() here and comparison() below create the widgets that rebuildProfileComparison
    // writes to, so both must run before the first load or rebuild.
    setLayout(stack({toolbar(), grow(m_pages)}));
    m_pages->insertWidget(emptyPage, emptyState());
    m_pages->insertWidget(waitingPage, loadingState(localized("Waiting for the plugin scan to finish…")));
    m_pages->insertWidget(inSyncPage, m_inSync);
    m_pages->insertWidget(comparisonPage, comparison());

    new DropZone(
        this, [this](const QString& path) { handleDrop(path); },
        [this] {
            m_loadError->setOptionalText(localized("Not a profile: drop a .json exported by WEXLA Manager"));
        });
    // Both changes count: the page depends on whether a scan is running, the differences on what
    // it found.
    model.observe(Change::inventory | Change::scanning, this, [this] { rebuildProfileComparison(); });

    // loadProfile ends in a rebuild of its own. Without a fixture the rebuild is called directly,
    // so that the export button and the page match the model from the start.
    if (const auto fixture = Text::nonEmpty(environmentValue("WEXLA_MANAGER_FIXTURE_PROFILE")))
        loadProfile(*fixture, "Mix Suite Mac");
    else
        rebuildProfileComparison();
}

QWidget* ProfileCompareView::toolbar()
{
    m_export = new Button({.name = "exportProfile",
                           .title = localized("Export This Mac…"),
                           .symbol = "square.and.arrow.up",
                           .small = true},
                          [this] { exportThisMac(); });
    m_saved = new Label(localized("Saved"), {TextRole::caption, Tint::green}, "saved");
    m_saved->hide();
    m_savedFade = fadeOf(m_saved);

    QWidget* const separator = divider(Qt::Vertical);
    separator->setFixedHeight(Metrics::section);
    auto* open = new Button(
        {.name = "openProfile", .title = localized("Open Profile…"), .symbol = "doc", .small = true},
        [this] { openProfile(); });
    m_loadError = new Label({}, {TextRole::caption, Tint::fail, 2}, "loadError");
    m_loadError->hide();

    return controlBar({m_export, m_saved, separator, open, grow(widget(row({m_loadError})))});
}

QWidget* ProfileCompareView::comparison()
{
    m_header = new CellView({}, "machines");
    m_list = new RowList("differences", localized("Compare Machines"));
    return widget(stack({controlBar({m_header}), grow(m_list)}));
}

void ProfileCompareView::openProfile()
{
    // The view may be destroyed while the panel is open, and loadProfile must not run on it then.
    // Without a path, the loaded profile and the message stay as they were.
    const QPointer guard(this);
    const auto path = m_services.panels.open({.type = profileType()});
    if (path && guard)
        loadProfile(*path, Host::name());
}

void ProfileCompareView::handleDrop(const QString& path)
{
    // Lowercased first, so "STUDIO.JSON" is accepted too.
    if (Text::lowercased(Paths::extension(path)) == "json")
        return loadProfile(path, Host::name());
    // Only the message changes here. A comparison already on screen stays, unlike after a failed
    // read in loadProfile.
    m_loadError->setOptionalText(
        localized("Not a profile: %@ - drop a .json exported by WEXLA Manager", Paths::lastComponent(path)));
}

void ProfileCompareView::loadProfile(const QString& path, const std::optional<QString>& myHostName)
{
    try {
        m_loadedProfile = SystemProfile::load(path);
        m_myHostName = myHostName.value_or("unknown");
        m_loadError->setOptionalText(std::nullopt);
    } catch (const Error& error) {
        // An earlier profile is dropped as well, so the rebuild below leads to the empty page and
        // not to an old comparison beside the new message.
        m_loadedProfile.reset();
        m_loadError->setOptionalText(localized("Couldn't load profile: %@", errorDescription(error)));
    }
    rebuildProfileComparison();
}

void ProfileCompareView::rebuildProfileComparison()
{
    // One completed scan is not enough: while another runs, the export is disabled and a loaded
    // profile waits.
    const bool isInventoryReady = m_model.hasCompletedScan() && !m_model.isScanning();
    m_export->setEnabled(isInventoryReady);
    if (m_loadedProfile && isInventoryReady)
        showComparison(*m_loadedProfile);
    else
        m_pages->setCurrentIndex(m_loadedProfile ? waitingPage : emptyPage);
}

void ProfileCompareView::showComparison(const SystemProfile& theirs)
{
    // The order of the arguments matters: this machine comes first, which makes "mine" and
    // "missing here" refer to it. The capture is taken anew on each rebuild, so it follows the
    // current inventory.
    const ProfileDiff diff = ProfileDiff::diff(SystemProfile::capture(m_model.plugins()), theirs);
    m_inSync->setContent({
        .symbol = "checkmark.seal.fill",
        .title = localized("Machines are in sync"),
        .message = localized("Same plugin set as %@.", theirs.hostName),
        .tint = Tint::green,
    });
    m_header->setCell(headerRow(m_myHostName, m_model.plugins().size(), theirs));
    m_list->setRows(profileDiffRows(diff, theirs.hostName, m_services.logos));
    // A default-constructed diff has no differences in it, so being equal to it means in sync.
    m_pages->setCurrentIndex(diff == ProfileDiff() ? inSyncPage : comparisonPage);
}

void ProfileCompareView::exportThisMac()
{
    // The screen may go while the panel is open, and the user still expects the file.
    const QPointer guard(this);
    // Bound before the panel opens, because m_model can't be reached through a destroyed view. The
    // model must outlive the panel.
    ScanModel& model = m_model;
    // Captured before the panel opens, so a scan that ends meanwhile doesn't change what is
    // written.
    const SystemProfile profile = SystemProfile::capture(model.plugins());
    const auto path =
        m_services.panels.save({.proposedName = proposedFileName(profile), .type = profileType()});
    if (!path)
        return;

    try {
        profile.write(*path);
        if (guard)
            confirmSaved();
    } catch (const Error& error) {
        // If the view is gone, its label is too, and the failure is reported through the model
        // instead.
        const QString message = localized("Export failed: %@", errorDescription(error));
        if (guard)
            m_loadError->setOptionalText(message);
        else
            model.setLastError(message);
    }
}

void ProfileCompareView::confirmSaved()
{
    const auto fade = [this](QPropertyAnimation::Direction direction) {
        m_savedFade->setDirection(direction);
        m_savedFade->start();
    };
    // Shown before the fade, since the finished handler sets the visibility only at the end of a
    // run.
    m_saved->show();
    fade(QPropertyAnimation::Forward);
    // With this view as its context, the timer is dropped if the view is destroyed first.
    QTimer::singleShot(savedDuration, this, [fade] { fade(QPropertyAnimation::Backward); });
}

} // namespace wexla
