#pragma once

#include <QObject>
#include <QProcessEnvironment>

#include <memory>

namespace wexla {

/// Another instance of the application. It runs on when this object, or this process, is gone.
class RunningInstance : public QObject {
    Q_OBJECT

public:
    virtual qint32 processID() const = 0;
    /// Asks it to end, without waiting.
    virtual void terminate() = 0;

Q_SIGNALS:
    void exited();
};

/// Starts further instances of the application. For the main thread.
class InstanceLauncher {
public:
    virtual ~InstanceLauncher() = default;

    /// Whether the path leads to something that this platform can launch.
    virtual bool isApplicationBundle(const QString& path) const = 0;

    /// Null if the instance was gone at once. Throws an `Error` if it could not be started.
    virtual std::unique_ptr<RunningInstance> open(const QString& bundlePath,
                                                  const QProcessEnvironment& environment) = 0;
};

} // namespace wexla
