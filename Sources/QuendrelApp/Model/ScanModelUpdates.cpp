/*
 * Runs the update checks and publishes their results, the catalog's health, the verification
 * summary and the dock badge. Manual, automatic and after-scan checks all go through runPass,
 * which works in the background and hands a PassOutcome to a completion. A newer check may start
 * while a pass runs, so the completion first makes sure that its pass still counts: manual passes
 * compare m_manualUpdateRequestID, the others m_updatesGeneration. An outcome that still counts
 * goes to publishUpdates, which replaces the whole result set and moves the generation on.
 */
#include "Platform/UserDefaults.h"
#include "PluginScanCore/Updates/UpdateApplyGate.h"
#include "PluginScanCore/Updates/UpdateChecker.h"
#include "PluginScanCore/Updates/UpdatePreferences.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "Support/Collections.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QTimer>

#include <chrono>

namespace wexla {
namespace {

constexpr auto hidePaidUpgradesKey = "hidePaidUpgrades";

std::optional<std::chrono::seconds> threshold(UpdateCheckInterval interval)
{
    // Fixed lengths, so monthly means 30 days rather than a calendar month. With no default case,
    // a compiler can warn about an interval that is added and not handled here.
    switch (interval) {
    case UpdateCheckInterval::daily:
        return std::chrono::days(1);
    case UpdateCheckInterval::weekly:
        return std::chrono::days(7);
    case UpdateCheckInterval::monthly:
        return std::chrono::days(30);
    case UpdateCheckInterval::off:
        break;
    }
    return std::nullopt;
}

// A check that was never made counts as due. With the daily interval, a last check 25 hours ago
// gives 90,000 seconds against 86,400, so one is due; after 23 hours it is not.
bool isAutomaticCheckDue()
{
    const auto interval = threshold(UpdatePreferences::checkInterval());
    if (!UpdatePreferences::checkOnlineEnabled() || !interval)
        return false;
    const std::optional<Date> lastCheck = UpdatePreferences::lastCheckedAt();
    return !lastCheck || std::chrono::duration<double>(Date::now().secondsSince(*lastCheck)) >= *interval;
}

} // namespace

struct ScanModel::UpdatePass {
    bool cacheOnly = false;
    bool withLocalInstallers = false;
};

struct ScanModel::PassOutcome {
    UpdateResults results;
    CatalogHealth catalogHealth;
};

void ScanModel::startUpdates()
{
    publish(m_library.hidePaidUpgrades, UserDefaults::standard().boolean(hidePaidUpgradesKey).value_or(false),
            Change::updates);
    connect(&UserDefaults::standard(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == UpdatePreferences::onlineCheckKey)
            recomputeProductVerification();
        if (key == UpdatePreferences::lastCheckedAtKey)
            announce(Change::updateCheck);
    });
    startScheduledCheckTimer();
}

void ScanModel::startScheduledCheckTimer()
{
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
        // The health is judged again each hour even when no check is due, since it depends on the
        // current time.
        publish(m_catalogHealth, m_catalogHealth.reevaluated(Date::now()), Change::catalogHealth);
        autoCheckUpdatesIfDue();
    });
    timer->start(std::chrono::hours(1));
}

bool ScanModel::hasEverCheckedUpdates() const
{
    return UpdatePreferences::lastCheckedAt().has_value();
}

void ScanModel::checkUpdates()
{
    if (m_isCheckingUpdates || plugins().empty())
        return;
    // Must come before the flag is set, because retiring publishes it as false.
    retireUpdateChecks();
    publish(m_isCheckingUpdates, true, Change::updateCheck);
    runManualPasses(plugins(), !UpdatePreferences::checkOnlineEnabled());
}

void ScanModel::runManualPasses(const std::vector<Plugin>& plugins, bool cacheOnly)
{
    // A new inventory retires the request too, so its id is the only guard needed.
    const auto isCurrent = [this, request = m_manualUpdateRequestID] {
        return request == m_manualUpdateRequestID;
    };
    const auto publishSecond = [=, this](PassOutcome outcome) {
        if (isCurrent())
            publishUpdates(std::move(outcome));
    };
    // The first pass leaves out local installers and ends the checking state; the second adds them
    // and publishes over the first without setting the flag again. Since the flag is already false
    // by then, another manual check can start, and its new request id makes this second pass drop
    // its results.
    runPass({.cacheOnly = cacheOnly}, plugins, [=, this](PassOutcome outcome) {
        if (!isCurrent())
            return;
        UpdatePreferences::setLastCheckedAt(Date::now());
        publish(m_isCheckingUpdates, false, Change::updateCheck);
        m_departedUpdates.clear();
        publishUpdates(std::move(outcome));
        // The user may have turned online checks off meanwhile.
        const bool staysOffline = cacheOnly || !UpdatePreferences::checkOnlineEnabled();
        runPass({.cacheOnly = staysOffline, .withLocalInstallers = true}, plugins, publishSecond);
    });
}

void ScanModel::autoCheckUpdatesIfDue()
{
    if (isAutomaticCheckDue())
        autoCheckUpdates();
}

void ScanModel::refreshUpdatesAfterScan()
{
    if (isAutomaticCheckDue())
        autoCheckUpdates();
    else
        applyCacheOnlyUpdates();
}

void ScanModel::autoCheckUpdates()
{
    if (plugins().empty())
        return;
    const qint64 generation = ++m_updatesGeneration;
    // Its results replace every earlier one, so it weighs what a manual check's second pass weighs: an
    // installer in Downloads would otherwise lose its update to a day's wait, or to an older catalog.
    runPass({.withLocalInstallers = true}, plugins(),
            [this, generation, revision = m_inventoryRevision](PassOutcome outcome) {
                // After an inventory change the results belong to an older list of plugins.
                // Returning before the time is stored leaves the check due. A pass whose
                // generation alone is outdated still stores the time, and only its results are
                // dropped.
                if (revision != m_inventoryRevision)
                    return;
                UpdatePreferences::setLastCheckedAt(Date::now());
                if (UpdateApplyGate::shouldApply(generation, m_updatesGeneration)) {
                    m_departedUpdates.clear();
                    publishUpdates(std::move(outcome));
                }
            });
}

void ScanModel::applyCacheOnlyUpdates()
{
    const PluginRows unanswered =
        filtered(rows(), [this](const PluginRowPtr& row) { return !updates().contains(row->id); });
    if (unanswered.empty())
        return;
    runPass({.cacheOnly = true, .withLocalInstallers = true}, pluginsOf(unanswered),
            [this, generation = m_updatesGeneration](PassOutcome outcome) {
                if (!UpdateApplyGate::shouldApply(generation, m_updatesGeneration))
                    return;
                // publishUpdates replaces the whole set, so the results already shown have to be
                // added to the new ones. With 8 of 10 rows answered, the pass looks at 2 and the 8
                // would vanish without this line.
                outcome.results.insert(updates());
                publishUpdates(std::move(outcome));
            });
}

/// Whatever pass is running will publish nothing.
void ScanModel::retireUpdateChecks()
{
    // The new id stops manual passes, the higher generation the others. The flag is cleared here
    // because a retired manual pass returns before it would do so itself.
    m_manualUpdateRequestID = QUuid::createUuid();
    ++m_updatesGeneration;
    publish(m_isCheckingUpdates, false, Change::updateCheck);
}

void ScanModel::runPass(const UpdatePass& pass, std::vector<Plugin> plugins,
                        std::function<void(PassOutcome)> completion)
{
    auto check = [pass, plugins = std::move(plugins), https = m_services.https,
                  digest = m_services.catalogSHA256](std::stop_token stop) {
        std::vector<UpdateSource> sources;
        if (pass.withLocalInstallers)
            sources.emplace_back(LocalInstallerSource());
        sources.emplace_back(RemoteVersionSource{.cacheOnly = pass.cacheOnly, .fetch = *https});
        sources.emplace_back(
            CatalogSource{.cacheOnly = pass.cacheOnly, .networkFetch = *https, .expectedSHA256 = digest});
        // Braced initializers run left to right, so the health is loaded after the check has
        // finished.
        return PassOutcome{UpdateChecker(std::move(sources)).check(plugins, stop),
                           CatalogRuntimeSnapshot::load(Date::now(), digest).health};
    };
    m_background.run(std::move(check), std::move(completion));
}

void ScanModel::publishUpdates(PassOutcome outcome)
{
    // Outdates passes that started earlier: if a cache-only pass remembers number 4 and a manual
    // one publishes meanwhile, the first meets 5 at the gate.
    ++m_updatesGeneration;
    publish(m_library.updates, std::move(outcome.results), Change::updates);
    publish(m_catalogHealth, outcome.catalogHealth, Change::catalogHealth);
    // Reads the results through updates(), so it has to follow their publication.
    recomputeProductVerification();
    updateDockBadge();
}

void ScanModel::recomputeProductVerification()
{
    publish(m_productVerification,
            ProductVerification::summarize(plugins(), updates(), UpdatePreferences::checkOnlineEnabled()),
            Change::productVerification);
}

void ScanModel::setHidePaidUpgrades(bool hide)
{
    UserDefaults::standard().set(hidePaidUpgradesKey, hide);
    publish(m_library.hidePaidUpgrades, hide, Change::updates);
    updateDockBadge();
}

QString ScanModel::updateStatusText() const
{
    if (const qsizetype pending = effectiveUpdateCount(); pending > 0)
        return localized("%lld update(s) available", pending);
    // A check that could verify nothing is no reason to say that all is well.
    const bool isVerified = hasEverCheckedUpdates() && !productVerification().verified.empty();
    return isVerified ? localized("Up to date") : localized("Not checked yet");
}

void ScanModel::updateDockBadge()
{
    const qsizetype pending = effectiveUpdateCount();
    publish(m_dockBadge, pending > 0 ? std::optional(QString::number(pending)) : std::nullopt,
            Change::dockBadge);
}

} // namespace wexla
