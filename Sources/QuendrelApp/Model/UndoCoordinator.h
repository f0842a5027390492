#pragma once

#include "QuendrelApp/Model/UndoManager.h"

#include <QObject>

namespace wexla {

/// The target of its owner's undo steps. A window's history may outlive the owner: once the
/// coordinator is gone its steps do nothing, so an inverse is free to capture the owner.
class UndoCoordinator : public QObject {
public:
    /// Without a manager the edit simply has no step. The name is already localized.
    RegisteredStep registerStep(const QString& name, UndoManager* manager, UndoManager::Step inverse);
};

} // namespace wexla
