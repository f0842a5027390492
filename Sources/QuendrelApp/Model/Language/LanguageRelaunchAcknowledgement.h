#pragma once

#include <QJsonObject>
#include <QProcessEnvironment>

#include <functional>
#include <optional>

namespace wexla {

class InstanceNotifications;

/// What an instance that was started for a change of language tells the one that started it.
struct LanguageRelaunchAcknowledgement {
    static constexpr auto notificationName = "com.tarvost.wexla.manager.language-relaunch-ready";
    static constexpr auto tokenVariable = "WEXLA_MANAGER_RELAUNCH_TOKEN";
    static constexpr auto languageVariable = "WEXLA_MANAGER_RELAUNCH_LANGUAGE";

    std::optional<QString> token;
    std::optional<qint32> processID;
    /// The language that it really runs in, which need not be the one that it was asked for.
    std::optional<QString> language;

    /// An entry of the wrong type is absent.
    static LanguageRelaunchAcknowledgement fromUserInfo(const QJsonObject& userInfo);
    QJsonObject userInfo() const;

    /// Brings the first main window that is showing to the front; false if there is none yet.
    using ActivateMainWindow = std::function<bool()>;

    /// To be called at every launch; without the two variables it does nothing. Looks for the window
    /// now and every 50 ms after, so what it is given must last as long as the event loop.
    static void postWhenMainWindowIsReady(
        InstanceNotifications& notifications, const ActivateMainWindow& activateMainWindow,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
        int attemptsRemaining = 100);
};

} // namespace wexla
