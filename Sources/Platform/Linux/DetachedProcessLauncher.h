#pragma once

#include "Platform/InstanceLauncher.h"

namespace wexla {

/// Here the application bundle is the executable itself: `QCoreApplication::applicationFilePath()`.
class DetachedProcessLauncher final : public InstanceLauncher {
public:
    bool isApplicationBundle(const QString& path) const override;
    std::unique_ptr<RunningInstance> open(const QString& bundlePath,
                                          const QProcessEnvironment& environment) override;
};

} // namespace wexla
