#pragma once

#include <QJsonObject>
#include <QObject>

#include <functional>

namespace wexla {

/// Messages between the instances of the application that one user runs. For the main thread.
class InstanceNotifications {
public:
    using Handler = std::function<void(const QJsonObject& userInfo)>;

    virtual ~InstanceNotifications() = default;

    /// Calls the handler from the event loop for as long as the context lives; a handler that ends
    /// it must use `deleteLater`. Throws an `Error` if nothing can be received.
    virtual void observe(const QString& name, QObject& context, Handler handler) = 0;

    /// Reaches whoever observes the name now, which may be nobody.
    virtual void post(const QString& name, const QJsonObject& userInfo) = 0;
};

} // namespace wexla
