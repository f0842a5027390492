#pragma once

#include "Platform/InstanceLauncher.h"
#include "Platform/InstanceNotifications.h"
#include "Support/Error.h"

#include <QPointer>

#include <optional>
#include <vector>

namespace wexla::test {

/// Starts nothing, and notes what it was asked to start and to end.
class FakeInstanceLauncher : public InstanceLauncher {
public:
    struct Launch {
        qint32 processID = 0;
        QProcessEnvironment environment;
        bool wasTerminated = false;
        /// A test lets it die by emitting its `exited`.
        QPointer<RunningInstance> instance;
    };

    bool findsBundle = true;
    bool losesInstance = false;
    std::optional<Error> failure;
    std::vector<Launch> launches;

    bool isApplicationBundle(const QString&) const override { return findsBundle; }
    std::unique_ptr<RunningInstance> open(const QString& bundlePath,
                                          const QProcessEnvironment& environment) override;
};

/// Delivers within this process.
class FakeInstanceNotifications : public InstanceNotifications {
public:
    /// The user info of every post so far.
    std::vector<QJsonObject> posted;

    void observe(const QString& name, QObject& context, Handler handler) override;
    void post(const QString& name, const QJsonObject& userInfo) override;

private:
    struct Observer {
        QString name;
        QPointer<QObject> context;
        Handler handler;
    };

    std::vector<Observer> m_observers;
};

} // namespace wexla::test
