#include "QuendrelApp/Appearance/Controls/Button.h"

#include "QuendrelApp/Appearance/Theme/Typography.h"

#include <QMenu>

namespace wexla {

Button::Button(ButtonSpec spec, const Action& action) : m_spec(std::move(spec))
{
    setObjectName(m_spec.name);
    setEnabled(m_spec.enabled);
    // Return goes to a sheet's default button only, never to whichever has the focus.
    setAutoDefault(false);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    if (m_spec.kind == ButtonKind::link)
        setCursor(Qt::PointingHandCursor);
    if (action)
        connect(this, &Button::clicked, this, action);
    publishSpec();
}

void Button::setTitle(const QString& title)
{
    m_spec.title = title;
    publishSpec();
}

void Button::setSymbol(const QString& symbol)
{
    m_spec.symbol = symbol;
    publishSpec();
}

void Button::setTint(std::optional<Tint> tint)
{
    m_spec.tint = tint;
    publishSpec();
}

void Button::setHelp(const QString& help)
{
    m_spec.help = help;
    publishSpec();
}

QMenu& Button::ensureMenu()
{
    if (!menu())
        setMenu(new QMenu(this));
    return *menu();
}

QSize Button::sizeHint() const
{
    return buttonSize(m_spec, menu() != nullptr);
}

QSize Button::minimumSizeHint() const
{
    // A title with somebody's long name in it is elided before it widens the window.
    constexpr int widestMinimum = 240;
    return sizeHint().boundedTo({widestMinimum, QWIDGETSIZE_MAX});
}

void Button::mousePressEvent(QMouseEvent* event)
{
    m_wasPressed = true;
    QPushButton::mousePressEvent(event);
}

void Button::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click may have removed a line, and moved the next one's button under the pointer.
    if (m_wasPressed)
        QPushButton::mouseDoubleClickEvent(event);
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintButton(painter, rect(), m_spec, ControlState::of(*this, isDown()), menu() != nullptr);
}

void Button::publishSpec()
{
    setText(withoutMnemonic(m_spec.title));
    setToolTip(plainToolTip(m_spec.help));
    if (m_spec.title.isEmpty())
        setAccessibleName(m_spec.help);
    updateGeometry();
    update();
}

} // namespace wexla
