#pragma once

#include "Platform/Linux/PamPasswordCheck.h"
#include "Platform/OwnerAuthentication.h"

#include <QDialog>
#include <QPointer>
#include <QThreadPool>

namespace wexla {

/// Asks for the account's password in a dialog, and checks it on a worker thread.
class PasswordAuthentication : public OwnerAuthentication {
public:
    explicit PasswordAuthentication(PamPasswordCheck check = {});
    ~PasswordAuthentication() override;

private:
    bool canEvaluate() const override;
    void evaluate(const QString& reason, Completion completion) override;

    const PamPasswordCheck m_check;
    QPointer<QDialog> m_dialog;
    QObject m_mainThread;
    /// Last, so that its threads have ended before the rest goes.
    QThreadPool m_workers;
};

} // namespace wexla
