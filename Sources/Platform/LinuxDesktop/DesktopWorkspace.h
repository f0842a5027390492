#pragma once

#include "Platform/Workspace.h"

namespace wexla {

class DesktopWorkspace : public Workspace {
public:
    bool open(const QUrl& url) override;
    /// A bundle whose program cannot run on this system is revealed instead.
    bool openApplication(const QString& path) override;
    void reveal(const QString& path) override;
    std::optional<QString> applicationPath(const QString& bundleIdentifier) const override;
    std::optional<QByteArray> applicationIcon(const QString& path) const override;
};

} // namespace wexla
