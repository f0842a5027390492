/*
 * Runs one relaunch at a time, held in a pending object that owns the token, the completion and
 * the opened instance. The new instance gets the token and the language through its environment
 * and answers by a notification. That answer, the time-out or an early exit settles the relaunch,
 * and whatever arrives for one that is no longer current is dropped.
 */
#include "QuendrelApp/Model/Language/AppRelauncher.h"

#include "Platform/InstanceLauncher.h"
#include "Platform/InstanceNotifications.h"
#include "PluginScanCore/Preferences/LanguageRelaunchPolicy.h"
#include "QuendrelApp/Model/Language/LanguageRelaunchAcknowledgement.h"
#include "Support/Uuid.h"

#include <QCoreApplication>
#include <QTimer>

namespace wexla {

using Acknowledgement = LanguageRelaunchAcknowledgement;
using Kind = AppRelaunchError::Kind;

/// The observer and the time-out last as long as this does.
struct AppRelauncher::PendingRelaunch : QObject {
    PendingRelaunch(QObject* parent, AppLanguage language, Completion onEnd)
        : QObject(parent), expectedLanguage(language.rawValue()), completion(std::move(onEnd))
    {}

    // This process may itself have been started by a relaunch; `insert` then replaces the two
    // values it inherited.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(Acknowledgement::tokenVariable, token);
        variables.insert(Acknowledgement::languageVariable, expectedLanguage);
        return variables;
    }

    // New for each relaunch, so a late answer from an earlier instance does not match.
    const QString token = newUuid();
    const QString expectedLanguage;
    const Completion completion;
    std::unique_ptr<RunningInstance> openedApplication;
};

AppRelauncher::AppRelauncher(InstanceLauncher& launcher, InstanceNotifications& notifications,
                             std::chrono::milliseconds timeout)
    : m_launcher(launcher), m_notifications(notifications), m_timeout(timeout)
{}

void AppRelauncher::openNewInstance(AppLanguage expectedLanguage, const QString& bundlePath,
                                    Completion completion)
{
    // Checked before the pending relaunch is touched: a bad path reports its error and leaves that
    // one running.
    if (!m_launcher.isApplicationBundle(bundlePath)) {
        completion(AppRelaunchError(Kind::notApplicationBundle));
        return;
    }

    if (m_pending) {
        m_pending->openedApplication->terminate();
        m_pending->deleteLater();
    }
    m_pending = new PendingRelaunch(this, expectedLanguage, std::move(completion));
    try {
        launch(*m_pending, bundlePath);
    } catch (const Error& error) {
        // Also catches the error that `launch` throws itself, since that is an `Error` too. Either
        // way the kind is `applicationDidNotOpen`.
        finish(*m_pending, AppRelaunchError::fromPlatform(error));
    }
}

void AppRelauncher::launch(PendingRelaunch& relaunch, const QString& bundlePath)
{
    // Listening begins first, so that even the quickest answer is kept until the event loop runs.
    m_notifications.observe(Acknowledgement::notificationName, relaunch,
                            [this, &relaunch](const QJsonObject& userInfo) {
                                handleAcknowledgement(Acknowledgement::fromUserInfo(userInfo), relaunch);
                            });

    relaunch.openedApplication = m_launcher.open(bundlePath, relaunch.environment());
    if (!relaunch.openedApplication)
        throw AppRelaunchError(Kind::applicationDidNotOpen);

    // An instance that exits early ends the wait at once, but is reported as a time-out too.
    // `relaunch` is the context object of both connections, so neither can call this after it is
    // deleted.
    const auto giveUp = [this, &relaunch] { fail(relaunch, Kind::acknowledgementTimedOut); };
    QTimer::singleShot(m_timeout, &relaunch, giveUp);
    connect(relaunch.openedApplication.get(), &RunningInstance::exited, &relaunch, giveUp);
}

void AppRelauncher::handleAcknowledgement(const Acknowledgement& acknowledgement, PendingRelaunch& relaunch)
{
    // An answer with a foreign or absent token is ignored, not counted as a failure, as it may
    // belong to another relaunch. From here on the token matches, and a refusal ends the relaunch.
    if (&relaunch != m_pending || acknowledgement.token != relaunch.token)
        return;

    const bool isAccepted = LanguageRelaunchPolicy::acceptsAcknowledgement({
        .expectedToken = relaunch.token,
        .receivedToken = acknowledgement.token,
        .currentProcessID = static_cast<qint32>(QCoreApplication::applicationPid()),
        .acknowledgedProcessID = acknowledgement.processID,
        .openedProcessID = relaunch.openedApplication->processID(),
        .expectedLanguage = relaunch.expectedLanguage,
        .actualLanguage = acknowledgement.language,
    });
    if (isAccepted)
        finish(relaunch, std::nullopt);
    else
        fail(relaunch, Kind::invalidAcknowledgement);
}

void AppRelauncher::fail(PendingRelaunch& relaunch, Kind kind)
{
    if (&relaunch != m_pending)
        return;
    relaunch.openedApplication->terminate();
    finish(relaunch, AppRelaunchError(kind));
}

void AppRelauncher::finish(PendingRelaunch& relaunch, const std::optional<AppRelaunchError>& error)
{
    // Cleared before the completion runs, so that the completion may start another relaunch
    // without that one trying to replace this. `deleteLater` waits for the event loop, which keeps
    // `relaunch`, and the completion stored in it, alive during the call.
    m_pending = nullptr;
    relaunch.deleteLater();
    relaunch.completion(error);
}

} // namespace wexla
