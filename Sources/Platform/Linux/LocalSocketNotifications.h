#pragma once

#include "Platform/InstanceNotifications.h"

namespace wexla {

/// Each observer listens on a socket of its own in the user's private runtime folder, and a post is
/// one line of JSON written to every socket there.
class LocalSocketNotifications final : public InstanceNotifications {
public:
    void observe(const QString& name, QObject& context, Handler handler) override;
    void post(const QString& name, const QJsonObject& userInfo) override;
};

} // namespace wexla
