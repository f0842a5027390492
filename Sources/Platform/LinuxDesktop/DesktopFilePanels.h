#pragma once

#include "Platform/FilePanels.h"

namespace wexla {

class DesktopFilePanels : public FilePanels {
public:
    std::optional<QString> open(const OpenPanel& panel) override;
    std::optional<QString> save(const SavePanel& panel) override;
};

} // namespace wexla
