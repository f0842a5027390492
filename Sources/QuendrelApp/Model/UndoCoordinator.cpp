/*
 * Wraps an inverse so that it runs only while the coordinator lives, and returns a handle for
 * withdrawing the step.
 */
#include "QuendrelApp/Model/UndoCoordinator.h"

#include <QPointer>

namespace wexla {

RegisteredStep UndoCoordinator::registerStep(const QString& name, UndoManager* manager,
                                             UndoManager::Step inverse)
{
    if (!manager)
        return {};
    const UndoManager::StepID id =
        manager->registerStep([target = QPointer(this), inverse = std::move(inverse)] {
            if (target)
                inverse();
        });
    // Comes after registerStep(), which makes sure that a group is open to take the name.
    manager->setActionName(name);
    return {*manager, id};
}

} // namespace wexla
