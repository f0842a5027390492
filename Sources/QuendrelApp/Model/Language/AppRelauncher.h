#pragma once

#include "QuendrelApp/Model/Language/AppLanguage.h"
#include "QuendrelApp/Model/Language/AppRelaunchError.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

namespace wexla {

class InstanceLauncher;
class InstanceNotifications;
struct LanguageRelaunchAcknowledgement;

/// Starts a new instance of the application and waits for its proof that it is up in the language
/// asked for. An instance that gives none is ended. For the main thread.
class AppRelauncher : public QObject {
public:
    /// Without an error, the new instance has taken over.
    using Completion = std::function<void(const std::optional<AppRelaunchError>&)>;

    AppRelauncher(InstanceLauncher& launcher, InstanceNotifications& notifications,
                  std::chrono::milliseconds timeout = std::chrono::seconds(8));

    /// The completion is called once, perhaps before this returns; but never if a newer relaunch
    /// replaces this one.
    void openNewInstance(AppLanguage expectedLanguage, const QString& bundlePath, Completion completion);

private:
    struct PendingRelaunch;

    void launch(PendingRelaunch& relaunch, const QString& bundlePath);
    void handleAcknowledgement(const LanguageRelaunchAcknowledgement& acknowledgement,
                               PendingRelaunch& relaunch);
    void fail(PendingRelaunch& relaunch, AppRelaunchError::Kind kind);
    void finish(PendingRelaunch& relaunch, const std::optional<AppRelaunchError>& error);

    InstanceLauncher& m_launcher;
    InstanceNotifications& m_notifications;
    const std::chrono::milliseconds m_timeout;
    /// One of this object's children. Events still reach a finished one until it is deleted.
    PendingRelaunch* m_pending = nullptr;
};

} // namespace wexla
