#pragma once

#include <QString>

namespace wexla {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// Replaces whatever the clipboard holds with plain text; false if it refused.
    virtual bool setText(const QString& text) = 0;
};

} // namespace wexla
