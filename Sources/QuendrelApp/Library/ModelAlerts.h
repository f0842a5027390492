#pragma once

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"

#include <QPointer>

namespace wexla {

/// Shows the model's data-file warning and its errors over a window, one at a time. While the window is
/// closed they wait.
class ModelAlerts : public QObject {
public:
    ModelAlerts(ScanModel& model, Workspace& workspace, QWidget* host);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNext();
    void showNextSoon();
    void showStoreLoadWarning();
    void showError(const QString& message);

    ScanModel& m_model;
    Workspace& m_workspace;
    QWidget* m_host;
    QPointer<Sheet> m_alert;
};

} // namespace wexla
