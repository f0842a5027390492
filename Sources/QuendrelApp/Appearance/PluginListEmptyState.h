#pragma once

#include "PluginScanCore/Inventory/PluginListPresentation.h"
#include "QuendrelApp/Appearance/Controls/Placeholders.h"

namespace wexla {

/// What stands in place of an empty list of plug-ins.
class PluginListEmptyState : public EmptyState {
    Q_OBJECT

public:
    explicit PluginListEmptyState(
        PluginListPresentation::State state = PluginListPresentation::State::emptyCategory);

    void setState(PluginListPresentation::State state);
};

} // namespace wexla
