/*
 * Puts the question to the subclass and queues the matching action on the guard's event loop
 * instead of calling it directly.
 */
#include "Platform/OwnerAuthentication.h"

#include <QPointer>

namespace wexla {

void OwnerAuthentication::authenticate(const QString& reason, QObject* guard, Action onSuccess,
                                       Action onFailure)
{
    const auto finish = [guard = QPointer(guard), onSuccess = std::move(onSuccess),
                         onFailure = std::move(onFailure)](bool success) {
        const Action& action = success ? onSuccess : onFailure;
        // An omitted onFailure is an empty function, so a refusal then queues nothing.
        if (guard && action)
            QMetaObject::invokeMethod(guard, action, Qt::QueuedConnection);
    };
    if (canEvaluate())
        evaluate(reason, finish);
    else
        finish(false);
}

} // namespace wexla
