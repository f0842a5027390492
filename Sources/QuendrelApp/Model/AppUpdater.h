#pragma once

#include "Platform/SelfUpdateController.h"
#include "Platform/Workspace.h"

#include <QObject>

namespace wexla {

/// The command that updates the application itself. Without a controller it opens the downloads page.
class AppUpdater : public QObject {
    Q_OBJECT

public:
    explicit AppUpdater(Workspace& workspace, SelfUpdateController* controller = nullptr);

    bool automaticUpdatesEnabled() const { return m_controller != nullptr; }
    bool canCheckForUpdates() const;
    void checkForDuvEziridiUpdates();

Q_SIGNALS:
    void canCheckForUpdatesChanged();

private:
    Workspace& m_workspace;
    SelfUpdateController* m_controller;
};

} // namespace wexla
