#pragma once

#include <QStringList>

namespace wexla {

struct ModalAlert {
    enum class Style { informational, warning, critical };

    Style style = Style::warning;
    QString title;
    QString message;
    /// Return chooses the first and Escape the last.
    QStringList buttons;
};

/// Alerts of the application as a whole, which need no window and block until they are answered.
class Alerts {
public:
    virtual ~Alerts() = default;

    /// The index of the chosen button.
    virtual int run(const ModalAlert& alert) = 0;
};

} // namespace wexla
