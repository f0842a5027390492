#include "QuendrelApp/Shell/Bootstrap.h"

#include "Platform/Alerts.h"
#include "Platform/Locations.h"
#include "PluginScanCore/FileOperations/CrashLeftovers.h"
#include "PluginScanCore/Preferences/IdentityMigration.h"
#include "PluginScanCore/Store/PluginStore.h"
#include "QuendrelApp/Model/Language/AppLanguage.h"
#include "QuendrelApp/Shell/QuendrelApp.h"
#include "QuendrelApp/Shell/ToolkitLanguage.h"
#include "Support/BuildSettings.h"
#include "Support/Files.h"
#include "Support/Log.h"
#include "Support/Paths.h"

#include <QApplication>

namespace wexla::Bootstrap {
namespace {

constexpr int migrationAbandoned = 2;

void describeApplication()
{
    QApplication::setApplicationDisplayName("WEXLA Manager");
    QApplication::setApplicationVersion(BuildSettings::version);
    QApplication::setDesktopFileName(IdentityMigration::newBundleIdentifier);
    // `QuendrelApp` decides that.
    QApplication::setQuitOnLastWindowClosed(false);
}

/// In English: the choice of language is one of the settings that have not arrived.
bool retryRequested(Alerts& alerts, const QString& title, const QString& body)
{
    return alerts.run({ModalAlert::Style::critical, title, body, {"Retry", "Quit"}}) == 0;
}

} // namespace

bool migrateSettings(Alerts& alerts)
{
    for (;;) {
        auto storages = IdentityMigration::productionStorages();
        const auto outcome = IdentityMigration::run(storages.current, &storages.legacy, Date::now());
        if (outcome.succeeded())
            return true;

        const QString body =
            "The settings migration from the previous version could not complete:\n\n"
            + outcome.failureSummary()
            + "\n\nChoose Retry to try again, or Quit and contact support if this keeps happening.";
        if (!retryRequested(alerts, "WEXLA Manager could not migrate your settings", body))
            return false;
    }
}

int main(const SystemServices& services)
{
    describeApplication();
    if (!migrateSettings(services.alerts))
        return migrationAbandoned;

    // Held until the process ends, so that no later instance clears up under this one's feet.
    std::optional<InstanceLock> instance;
    attempt([&] {
        const QString lockPath = Locations::inSupportFolder("instances.lock");
        Files::createDirectories(Paths::parent(lockPath));
        instance.emplace(lockPath);
    });
    if (instance && instance->isAlone()) {
        CrashLeftovers::remove(PluginStore({.keychainBackend = services.model.keychain}),
                               *services.model.trash);
        attempt([&] { instance->share(); });
    }

    AppLanguage::configureLaunchLanguage();
    const ToolkitLanguage toolkitLanguage(AppLanguage::selected());

    // Unlike `quit`, this cannot be refused by an open sheet, which would leave two instances running
    // after a change of language.
    QuendrelApp application(services, [] { QApplication::exit(); });
    application.launch();
    return QApplication::exec();
}

} // namespace wexla::Bootstrap
