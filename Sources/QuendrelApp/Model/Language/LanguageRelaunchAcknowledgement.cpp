/*
 * Both ends of the message that a relaunched instance sends: the new instance waits for its main
 * window and posts its token, process and language, and the old one reads them back from the
 * notification. The token comes from the environment and is returned unchanged, which lets the old
 * instance match the answer to its request.
 */
#include "QuendrelApp/Model/Language/LanguageRelaunchAcknowledgement.h"

#include "Platform/InstanceNotifications.h"
#include "PluginScanCore/Preferences/LanguageRelaunchPolicy.h"
#include "Support/Json.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>

namespace wexla {
namespace {

constexpr std::chrono::milliseconds pollInterval{50};

template <class T>
std::optional<T> entry(const QJsonObject& userInfo, const QString& key)
{
    return attempt([&] { return JsonReader(userInfo[key]).as<T>(); });
}

// The language is taken from the process and not from the environment variable, so that a launch
// in the wrong language shows.
LanguageRelaunchAcknowledgement ofThisProcess(const QString& token)
{
    return {
        .token = token,
        .processID = static_cast<qint32>(QCoreApplication::applicationPid()),
        .language = LanguageRelaunchPolicy::canonicalBundledLanguage({processLanguage()}),
    };
}

} // namespace

LanguageRelaunchAcknowledgement LanguageRelaunchAcknowledgement::fromUserInfo(const QJsonObject& userInfo)
{
    return {
        .token = entry<QString>(userInfo, "token"),
        .processID = entry<qint32>(userInfo, "processID"),
        .language = entry<QString>(userInfo, "language"),
    };
}

// Absent entries are written as empty text or 0, so reading the object back yields those values
// and not absent ones.
QJsonObject LanguageRelaunchAcknowledgement::userInfo() const
{
    return {
        {"token", token.value_or("")},
        {"processID", processID.value_or(0)},
        {"language", language.value_or("")},
    };
}

void LanguageRelaunchAcknowledgement::postWhenMainWindowIsReady(InstanceNotifications& notifications,
                                                                const ActivateMainWindow& activateMainWindow,
                                                                const QProcessEnvironment& environment,
                                                                int attemptsRemaining)
{
    const QString token = environment.value(tokenVariable);
    if (token.isEmpty() || environment.value(languageVariable).isEmpty())
        return;

    // The window comes first, because the old instance may quit as soon as it has the answer.
    if (activateMainWindow()) {
        notifications.post(notificationName, ofThisProcess(token).userInfo());
    } else if (attemptsRemaining > 0) {
        // The function and the environment are copied, as the caller's may be gone when the timer
        // fires. With the default of 100 there are 101 looks over about 5 seconds, within the
        // relauncher's default of 8; after the last, nothing is posted.
        QTimer::singleShot(pollInterval, QCoreApplication::instance(), [=, &notifications] {
            postWhenMainWindowIsReady(notifications, activateMainWindow, environment, attemptsRemaining - 1);
        });
    }
}

} // namespace wexla
