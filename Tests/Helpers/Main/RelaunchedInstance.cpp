// The new instance of a change of language, without windows. In RELAUNCHED_INSTANCE_FOLDER it holds
// the lock "running" and writes down its "language"; it ends when that folder is gone.

#include "Platform/Linux/LocalSocketNotifications.h"
#include "QuendrelApp/Model/Language/AppLanguage.h"
#include "QuendrelApp/Model/Language/LanguageRelaunchAcknowledgement.h"
#include "Support/Files.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    using namespace wexla;

    const QCoreApplication application(argc, argv);
    const QString folder = qEnvironmentVariable("RELAUNCHED_INSTANCE_FOLDER");
    const FileLock running(folder + "/running");

    AppLanguage::configureLaunchLanguage();
    Files::writeAtomically(folder + "/language", processLanguage().toUtf8());

    LocalSocketNotifications notifications;
    LanguageRelaunchAcknowledgement::postWhenMainWindowIsReady(notifications, [] { return true; });

    QTimer watch;
    watch.callOnTimeout([&] {
        if (!Files::exists(folder))
            QCoreApplication::quit();
    });
    watch.start(20);
    return QCoreApplication::exec();
}
