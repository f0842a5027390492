#pragma once

#include "QuendrelApp/Appearance/Controls/ButtonSpec.h"

#include <QPushButton>

namespace wexla {

/// Every push button of the application. With `setMenu` it is a menu button.
class Button : public QPushButton {
    Q_OBJECT

public:
    explicit Button(ButtonSpec spec, const Action& action = {});

    const ButtonSpec& spec() const { return m_spec; }
    void setTitle(const QString& title);
    void setSymbol(const QString& symbol);
    void setTint(std::optional<Tint> tint);
    void setHelp(const QString& help);

    /// The button's menu, which the first call creates.
    QMenu& ensureMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void publishSpec();

    ButtonSpec m_spec;
    bool m_wasPressed = false;
};

} // namespace wexla
