#include "Platform/LinuxDesktop/PasswordAuthentication.h"

#include "Platform/LinuxDesktop/PasswordDialog.h"

#include <QApplication>

namespace wexla {

PasswordAuthentication::PasswordAuthentication(PamPasswordCheck check) : m_check(std::move(check))
{
    // One guess at a time, so that cancelling and asking again does not get around the modules' delay.
    m_workers.setMaxThreadCount(1);
}

PasswordAuthentication::~PasswordAuthentication()
{
    delete m_dialog;
}

bool PasswordAuthentication::canEvaluate() const
{
    return m_check.account && !(m_dialog && m_dialog->isVisible());
}

void PasswordAuthentication::evaluate(const QString& reason, Completion completion)
{
    auto* dialog =
        new PasswordDialog(QApplication::activeWindow(), reason, *m_check.account, std::move(completion));
    m_dialog = dialog;
    QObject::connect(dialog, &PasswordDialog::submitted, &m_mainThread,
                     [this, dialog = QPointer(dialog)](const QString& password) {
                         m_workers.start([this, dialog, password] {
                             const auto report = [dialog, accepted = m_check.accepts(password)] {
                                 if (dialog)
                                     dialog->showVerdict(accepted);
                             };
                             QMetaObject::invokeMethod(&m_mainThread, report, Qt::QueuedConnection);
                         });
                     });
    dialog->show();
}

} // namespace wexla
