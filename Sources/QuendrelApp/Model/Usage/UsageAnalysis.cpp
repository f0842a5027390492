/*
 * Runs a session scan in the background and merges its summary into the stored statistics. The
 * progress text doubles as the running flag: start() sets it and finish() clears it.
 */
#include "QuendrelApp/Model/Usage/UsageAnalysis.h"

#include "WexlaLocalizationKit/Localized.h"

namespace wexla {

void UsageAnalysis::start(const QString& folder)
{
    if (isScanningSessions())
        return;
    // Set before the work is handed over, so a second start() already finds an analysis running.
    setProgress(localized("Starting…"));

    const auto report = [this](const QString& text) {
        // The scan calls this from its own thread; the queued call moves the change to the thread
        // of this object.
        QMetaObject::invokeMethod(
            this, [this, text] { setProgress(text); }, Qt::QueuedConnection);
    };
    m_background.run(
        [folder, report](std::stop_token stop) { return SessionUsageScanner::scan(folder, report, stop); },
        [this](const SessionUsageScanner::Summary& summary) { finish(summary); });
}

void UsageAnalysis::setProgress(const std::optional<QString>& text)
{
    m_scanProgress = text;
    Q_EMIT progressed();
}

void UsageAnalysis::finish(const SessionUsageScanner::Summary& summary)
{
    // Loaded only now: another instance may have added to the file meanwhile.
    UsageStore statistics = UsageStore::load();
    statistics.merge(summary);
    // Cleared before finished() goes out, so a listener can start the next analysis at once.
    setProgress(std::nullopt);
    Q_EMIT finished(statistics);
}

} // namespace wexla
