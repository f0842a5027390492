/*
 * Passes update checks on to the controller if there is one, and otherwise opens a web page. The
 * controller may be null, so each use tests it first.
 */
#include "QuendrelApp/Model/AppUpdater.h"

#include "Support/BuildSettings.h"

namespace wexla {

AppUpdater::AppUpdater(Workspace& workspace, SelfUpdateController* controller)
    : m_workspace(workspace), m_controller(controller)
{
    if (controller)
        connect(controller, &SelfUpdateController::canCheckForUpdatesChanged, this,
                &AppUpdater::canCheckForUpdatesChanged);
}

bool AppUpdater::canCheckForUpdates() const
{
    // The web page needs no readiness, so without a controller the command is available at once
    // and stays so.
    return !m_controller || m_controller->canCheckForUpdates();
}

void AppUpdater::checkForDuvEziridiUpdates()
{
    if (m_controller)
        m_controller->checkForUpdates();
    else
        m_workspace.open(QUrl(BuildSettings::website).resolved(QUrl("/downloads/#manager")));
}

} // namespace wexla
