/*
 * Presents the model's data-file warning and its last error as alerts over the host window. A
 * change in the model or the host being shown leads to showNext, which picks at most one alert,
 * the warning before the error. Closing an alert clears what it showed in the model, and after an
 * error showNext is queued again for whatever came in the meantime.
 */
#include "QuendrelApp/Library/ModelAlerts.h"

#include <QEvent>
#include <QTimer>

namespace wexla {

ModelAlerts::ModelAlerts(ScanModel& model, Workspace& workspace, QWidget* host)
    : QObject(host), m_model(model), m_workspace(workspace), m_host(host)
{
    host->installEventFilter(this);
    model.observe(Change::lastError | Change::storeLoadWarning, this, [this] { showNext(); });
}

bool ModelAlerts::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show)
        showNextSoon();
    // The filter only watches; the event still has to reach the host.
    return false;
}

void ModelAlerts::showNext()
{
    // Nothing is lost by returning here: the warning and the error stay in the model until an
    // alert for them is closed.
    if (!m_host->isVisible() || (m_alert && m_alert->isVisible()))
        return;
    if (m_model.isStoreLoadWarningPresented())
        showStoreLoadWarning();
    else if (m_model.lastError())
        showError(*m_model.lastError());
}

void ModelAlerts::showNextSoon()
{
    // A zero timer waits for the event loop, so showNext runs after the current event or alert
    // callback has returned and reads the state afresh.
    QTimer::singleShot(0, this, &ModelAlerts::showNext);
}

void ModelAlerts::showStoreLoadWarning()
{
    const bool isJournal = m_model.storeLoadStatus().kind == StoreLoadStatus::Kind::journalSetAside;
    const QString title =
        isJournal ? localized("Interrupted save partly undone") : localized("Data file damaged");
    m_alert = showAlert(m_host, {title, m_model.storeLoadWarningText()},
                        [this] { m_model.setStoreLoadWarningPresented(false); });
    // The button is added only where there is a recovery path to reveal, and it closes the alert
    // as well.
    if (const std::optional<QString> path = m_model.storeLoadStatus().recoveryPath) {
        m_alert->addFooter(
            {new Button({.name = "reveal", .title = localized("Reveal in Finder")}, [this, path] {
                m_workspace.reveal(*path);
                m_alert->reject();
            })});
    }
}

void ModelAlerts::showError(const QString& message)
{
    m_alert = showAlert(m_host, {localized("WEXLA Manager"), message}, [this, message] {
        // A failure that came while this one was being read gets its own turn.
        if (m_model.lastError() == message)
            m_model.setLastError(std::nullopt);
        showNextSoon();
    });
}

} // namespace wexla
