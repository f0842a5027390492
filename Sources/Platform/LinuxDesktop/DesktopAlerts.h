#pragma once

#include "Platform/Alerts.h"

namespace wexla {

class DesktopAlerts : public Alerts {
public:
    int run(const ModalAlert& alert) override;
};

} // namespace wexla
