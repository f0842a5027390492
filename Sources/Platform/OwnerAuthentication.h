#pragma once

#include <QObject>

#include <functional>

namespace wexla {

/// Confirms that the person at the machine is its owner. Main thread only.
class OwnerAuthentication {
public:
    using Action = std::function<void()>;

    virtual ~OwnerAuthentication() = default;

    /// Runs one of the two actions, once, on a later turn of the event loop, unless the guard has gone by
    /// then. It fails closed: being unable to ask counts as a refusal.
    void authenticate(const QString& reason, QObject* guard, Action onSuccess, Action onFailure = {});

protected:
    using Completion = std::function<void(bool success)>;

    virtual bool canEvaluate() const = 0;
    virtual void evaluate(const QString& reason, Completion completion) = 0;
};

} // namespace wexla
