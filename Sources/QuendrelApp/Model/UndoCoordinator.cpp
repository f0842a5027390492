#include "QuendrelApp/Model/UndoCoordinator.h"

#include <QPointer>

namespace wexla {

void UndoCoordinator::registerStep(const QString& name, UndoManager* manager, UndoManager::Step inverse)
{
    if (!manager)
        return;
    manager->registerStep([target = QPointer(this), inverse = std::move(inverse)] {
        if (target)
            inverse();
    });
    manager->setActionName(name);
}

} // namespace wexla
