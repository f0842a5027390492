/*
 * Gives Qt's own input widgets the look of the application, while their state, keyboard handling
 * and focus stay with Qt. The overrides here mostly measure and paint, and read what to show from
 * the widget at that moment. SegmentedControl is a button group over a row of checkable buttons,
 * and a segment's index is both its group id and its place in the row. The functions at the end
 * return plain Qt widgets without a parent, for the caller to place.
 */
#include "QuendrelApp/Appearance/Controls/Inputs.h"

#include "QuendrelApp/Appearance/Controls/Layout.h"
#include "QuendrelApp/Appearance/Theme/Painting.h"
#include "QuendrelApp/Appearance/Theme/Symbols.h"
#include "QuendrelApp/Appearance/Theme/Typography.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QShortcut>

namespace wexla {

namespace {

constexpr QSize switchSize(34, 20);
constexpr int segmentInset = 2;

// One segment of the control. Its title is kept as the accessible name, from which it is also
// measured and painted, so a segment with a symbol can still be read out.
class SegmentButton : public QAbstractButton {
public:
    explicit SegmentButton(const SegmentedControl::Segment& segment) : m_symbol(segment.symbol)
    {
        setObjectName(segment.name);
        setAccessibleName(segment.title);
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_Hover);
    }

    QSize sizeHint() const override
    {
        const int content =
            m_symbol.isEmpty() ? textWidth(accessibleName(), {TextRole::calloutMedium}) : Metrics::symbolSize;
        // Less the control's inset above and below, so that the whole control comes out at
        // controlHeight.
        return {content + 20, Metrics::controlHeight - 2 * segmentInset};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr int radius = Metrics::controlRadius - 1;
        const ControlState state = ControlState::of(*this);
        QPainter painter(this);
        const PainterScope scope(painter, state.enabled);
        if (isChecked()) {
            fillRounded(painter, rect(), radius, color(Tint::control));
            strokeRounded(painter, rect(), radius, color(Tint::controlBorder, 0.6));
        }
        if (state.focused)
            paintFocusRing(painter, rect(), radius);

        const Tint ink = isChecked() || state.hovered ? Tint::primary : Tint::secondary;
        if (m_symbol.isEmpty())
            paintText(painter, rect(), accessibleName(),
                      {.role = TextRole::calloutMedium, .tint = ink, .alignment = Qt::AlignHCenter});
        else
            paintSymbol(painter, rect().adjusted(0, 5, 0, -5), m_symbol, ink);
    }

private:
    QString m_symbol;
};

} // namespace

SearchField::SearchField(const QString& prompt, const QString& name)
{
    setObjectName(name);
    setPlaceholderText(prompt);
    setAccessibleName(prompt);
    setClearButtonEnabled(true);
    // Moves the text to the right to make room for the magnifier that paintEvent draws.
    setTextMargins(20, 0, 0, 0);
    setMinimumWidth(120);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Works from anywhere in the field's window. The old text is selected, so typing replaces it.
    new QShortcut(Qt::CTRL | Qt::Key_F, this, [this] {
        setFocus(Qt::ShortcutFocusReason);
        selectAll();
    });
}

QSize SearchField::sizeHint() const
{
    return {220, Metrics::controlHeight};
}

void SearchField::keyPressEvent(QKeyEvent* event)
{
    // Escape is used up only while there is text to clear. In an empty field it goes on to the
    // base class, so that it can still close a dialog around it.
    if (event->key() == Qt::Key_Escape && !text().isEmpty())
        clear();
    else
        QLineEdit::keyPressEvent(event);
}

void SearchField::paintEvent(QPaintEvent* event)
{
    // The field goes first, or its background would cover the magnifier.
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    paintSymbol(painter, {10, 0, 12, height()}, "magnifyingglass", Tint::tertiary);
}

SegmentedControl::SegmentedControl(const QString& accessibleName, const std::vector<Segment>& segments)
    : m_group(new QButtonGroup(this))
{
    setAccessibleName(accessibleName);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setLayout(Layout::row({}, {.spacing = 0, .margins = QMargins() + segmentInset}));
    for (const Segment& segment : segments) {
        auto* button = new SegmentButton(segment);
        // The count before the button is added is its index, so the ids run 0, 1, 2 in the order
        // of the segments.
        m_group->addButton(button, layout()->count());
        layout()->addWidget(button);
    }
    // Comes before the connection, so building the control reports no choice. It needs at least
    // one segment, since there is no button 0 otherwise.
    setCurrentIndex(0);
    // A change toggles two buttons. Going from 0 to 2 reports 0 as off and 2 as on, and only the
    // latter is passed on.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int index, bool isOn) {
        if (isOn)
            Q_EMIT chosen(index);
    });
}

int SegmentedControl::currentIndex() const
{
    return m_group->checkedId();
}

void SegmentedControl::setCurrentIndex(int index)
{
    // Silences chosen but not the group, which still has to uncheck the previous segment. The
    // index must be that of a segment.
    const QSignalBlocker blocker(this);
    m_group->button(index)->setChecked(true);
}

void SegmentedControl::setTitle(int index, const QString& title)
{
    QAbstractButton* const button = m_group->button(index);
    // A new accessible name neither lays out nor repaints the button, hence the two calls that
    // follow.
    button->setAccessibleName(title);
    button->updateGeometry();
    button->update();
}

void SegmentedControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    fillRounded(painter, rect(), Metrics::controlRadius + 1, color(Tint::primary, 0.07));
}

// The base class gets the text as withoutMnemonic returns it, while measuring and painting use the
// title as it was given.
ToggleSwitch::ToggleSwitch(const QString& title, const QString& name)
    : QCheckBox(withoutMnemonic(title)), m_title(title)
{
    setObjectName(name);
}

QSize ToggleSwitch::sizeHint() const
{
    return {textWidth(m_title, {}) + Metrics::roomy + switchSize.width(), Metrics::smallControlHeight};
}

QSize ToggleSwitch::minimumSizeHint() const
{
    // Keeps a layout from squeezing the switch until its title no longer fits.
    return sizeHint();
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    const ControlState state = ControlState::of(*this);
    const QRect track(QPoint(width() - switchSize.width(), (height() - switchSize.height()) / 2), switchSize);
    // How far the knob moves: 34 - 20 = 14.
    const int travel = switchSize.width() - switchSize.height();

    QPainter painter(this);
    const PainterScope scope(painter, state.enabled);
    paintText(painter, rect().adjusted(0, 0, -switchSize.width() - Metrics::roomy, 0), m_title);
    fillCapsule(painter, track, isChecked() ? color(Tint::accent) : color(Tint::primary, 0.18));
    // The knob is 34 - 4 - 14 = 16 wide and 20 - 4 = 16 high, so the capsule is a circle. It
    // starts 2 from the left end when off and 16 when on, which leaves 2 at the right end.
    fillCapsule(painter, track.adjusted(2, 2, -2 - travel, -2).translated(isChecked() ? travel : 0, 0),
                color(Tint::onAccent));
    // An accent outline would be lost against the accent track of a switch that is on.
    if (state.focused)
        strokeRounded(painter, track, track.height() / 2.0, color(isChecked() ? Tint::primary : Tint::accent),
                      1.5);
}

QCheckBox* checkBox(const QString& title, const QString& name, bool checked)
{
    auto* box = new QCheckBox(withoutMnemonic(title));
    box->setObjectName(name);
    // Set before the caller can connect to the box, so the initial state is not taken for a change
    // by the user.
    box->setChecked(checked);
    return box;
}

QLineEdit* textField(const QString& placeholder, const QString& name, QLineEdit::EchoMode echo)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setPlaceholderText(placeholder);
    // The placeholder serves as the accessible name until something replaces it, as captioned does
    // with its caption.
    field->setAccessibleName(placeholder);
    field->setEchoMode(echo);
    return field;
}

} // namespace wexla
