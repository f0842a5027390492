/*
 * Runs a guided tour on top of a host widget: it dims the window, leaves a hole around the current
 * target and places a card with text and buttons near it. Widgets register as targets through
 * setTutorialAnchor, and the overlay looks them up by id under its host. TutorialState owns the
 * progress: buttons and keys change the state, its signal leads to followState, and that shows the
 * step or fades out. While the tour runs, a looping pulse animation animates the outline and also
 * tracks the target's position.
 */
#include "QuendrelApp/Appearance/Tour/TutorialOverlay.h"

#include "QuendrelApp/Appearance/Controls/Layout.h"
#include "QuendrelApp/Appearance/Theme/Symbols.h"
#include "Support/Collections.h"

#include <QKeyEvent>
#include <QPainterPath>

namespace wexla {

using namespace Layout;

namespace {

constexpr int cardWidth = 320;
constexpr int spotRadius = 8;
constexpr int fingerSize = 30;
constexpr auto anchorName = "tutorialAnchor";

// Has no Q_OBJECT macro, so findChildren can't tell it apart by type; anchorName marks it instead
// and makes the static_cast in anchors() valid.
struct Anchor : QObject {
    using QObject::QObject;

    QString id;
    std::function<QRect()> area;
};

class TourCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        fillRounded(painter, rect(), 10, color(Tint::card));
        strokeRounded(painter, rect(), 10, color(Tint::accent, 0.6));
    }
};

// Sidebar steps grow only vertically: a spot of 100 x 30 gets an outline of 100 x 38 there and 108
// x 38 elsewhere.
QRect outlineOf(const QRect& spot, const TutorialStep& step)
{
    const int sides = step.isInSidebar() ? 0 : 4;
    return spot + QMargins(sides, 4, sides, 4);
}

/// The shortcuts of controls that the tour covers; those of the menus stay in force.
bool wouldReachBeneath(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Escape || event.keyCombination() == (Qt::CTRL | Qt::Key_F);
}

// The finger stands below a spot in the upper half and points up; in the lower half it stands
// above, mirrored. Its centre stays 18 pixels from the edges: in an overlay 600 high, a spot from
// 10 to 590 would put it at 614, so it moves to 582.
void paintFinger(QPainter& painter, const QRect& spot, int overlayHeight)
{
    const bool pointsUp = spot.center().y() <= overlayHeight / 2;
    const int y = pointsUp ? spot.bottom() + 24 : spot.top() - 24;

    const PainterScope scope(painter);
    painter.translate(spot.center().x(), std::max(18, std::min(y, overlayHeight - 18)));
    // Mirrors around the translated origin, so the symbol flips in place.
    painter.scale(1, pointsUp ? 1 : -1);
    paintSymbol(painter, {-fingerSize / 2, -fingerSize / 2, fingerSize, fingerSize}, "hand.point.up.fill",
                Tint::onAccent);
}

} // namespace

// The anchor is a child of the widget and goes away with it. area returns a rectangle in the
// widget's own coordinates; without one the whole widget is the target.
void setTutorialAnchor(QWidget* widget, const QString& id, std::function<QRect()> area)
{
    auto* anchor = new Anchor(widget);
    anchor->setObjectName(anchorName);
    anchor->id = id;
    anchor->area = area ? std::move(area) : [widget] { return widget->rect(); };
}

TutorialOverlay::TutorialOverlay(QWidget* host, TutorialState& state)
    : QWidget(host), m_state(state), m_title(new Label({}, Styles::headline, "tourTitle")),
      m_body(new Label({}, Styles::explanation)), m_progress(new Label({}, Styles::faint, "tourProgress")),
      m_skip(new Button({.name = "tourSkip", .title = localized("tutorial.skip"), .small = true},
                        [this] { m_state.finish(); })),
      m_back(new Button({.name = "tourBack", .title = localized("tutorial.back"), .small = true},
                        [this] { m_state.goBack(anchorIDs()); })),
      m_next(new Button({.name = "tourNext",
                         .title = localized("tutorial.next"),
                         .kind = ButtonKind::prominent,
                         .small = true},
                        [this] { m_state.goNext(anchorIDs()); })),
      m_card(makeCard())
{
    setObjectName("tour");
    setFocusPolicy(Qt::ClickFocus);
    // Keeps clicks on the dimmed surface from travelling up to the host.
    setAttribute(Qt::WA_NoMousePropagation);
    hide();

    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    m_fade.setDuration(180);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // Asks the state, not the direction: the overlay hides after fading out but stays if the tour
    // is active.
    connect(&m_fade, &QVariantAnimation::finished, this, [this] { setVisible(m_state.isActive()); });

    m_pulse.setKeyValues({{0.0, 1.0}, {0.5, 0.6}, {1.0, 1.0}});
    m_pulse.setEasingCurve(QEasingCurve::InOutSine);
    m_pulse.setDuration(4000);
    m_pulse.setLoopCount(-1);
    // A target can scroll or move with a layout at any time, so each frame of the pulse looks for it.
    connect(&m_pulse, &QVariantAnimation::valueChanged, this, &TutorialOverlay::followTarget);

    // The overlay isn't in a layout, so it learns of the host's new size through this filter.
    host->installEventFilter(this);
    connect(&state, &TutorialState::changed, this, &TutorialOverlay::followState);
    // A tour that is already running sent its signal before the connection existed.
    if (state.isActive())
        followState();
}

// Prefers the space below the spot, then above it, and otherwise the lowest position. In an 800 x
// 600 overlay with a card 200 high, a spot at 100, 100 sized 50 x 30 gives below = 170; 370 fits,
// so y is 270, while x moves from 125 to the side limit of 172. With the spot's top at 450, the
// card goes above, to y = 310.
QPoint TutorialOverlay::cardCentre(QSize overlay, const QRect& spot, int cardHeight)
{
    constexpr int gap = 40;
    constexpr int margin = 12;
    const int half = cardHeight / 2;
    const int below = spot.top() + spot.height() + gap;
    const int lowest = overlay.height() - half - margin;

    int y = lowest;
    if (below + cardHeight <= overlay.height())
        y = below + half;
    else if (spot.top() - gap - cardHeight >= 0)
        y = spot.top() - gap - half;

    constexpr int side = cardWidth / 2 + margin;
    // min around max instead of std::clamp, whose bounds must not cross: in an overlay too small
    // for the card they do, and here the right and lower limits win.
    return {std::min(std::max(spot.left() + spot.width() / 2, side), overlay.width() - side),
            std::min(std::max(y, half + margin), lowest)};
}

bool TutorialOverlay::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

bool TutorialOverlay::event(QEvent* event)
{
    // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary press instead of
    // triggering the shortcut, so Escape gets to keyPressEvent.
    if (event->type() == QEvent::ShortcutOverride && wouldReachBeneath(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TutorialOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_fade.currentValue().toDouble());

    // QPainterPath fills by the odd-even rule, so the inner rectangle becomes a hole. Without a
    // spot the whole window is dimmed.
    QPainterPath dim;
    dim.addRect(rect());
    if (m_spot)
        dim.addRoundedRect(*m_spot + (QMargins() + 4), spotRadius, spotRadius);
    painter.fillPath(dim, QColor::fromRgbF(0, 0, 0, 0.45F));

    if (m_spot) {
        strokeRounded(painter, outlineOf(*m_spot, m_state.currentStep()), spotRadius,
                      color(Tint::accent, m_pulse.currentValue().toDouble()), 2);
        paintFinger(painter, *m_spot, height());
    }
}

// The base class isn't called, so the event stays accepted and unhandled keys don't travel on to
// the host.
void TutorialOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        m_state.finish();
    else if (m_card->isVisible() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        m_next->click();
}

// Keeps Tab within the card's usable buttons. When none of them has focus, indexOf gives -1 and
// the step lands on index 0: the first button, or the last one when going backwards. Returning
// true stops Qt from moving the focus into the host.
bool TutorialOverlay::focusNextPrevChild(bool next)
{
    QList<QWidget*> ring{m_skip, m_back, m_next};
    ring.removeIf([](const QWidget* button) { return !button->isEnabled() || !button->isVisible(); });
    if (!next)
        std::ranges::reverse(ring);
    if (!ring.isEmpty())
        ring[(ring.indexOf(focusWidget()) + 1) % ring.size()]->setFocus(Qt::TabFocusReason);
    // Styles see this attribute as State_KeyboardFocusChange, without which stateOf reports no
    // focus.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    return true;
}

// Uses the labels and buttons, so m_card has to be initialised after them. They were created
// without a parent; setLayout makes them children of the card.
QWidget* TutorialOverlay::makeCard()
{
    auto* card = new TourCard(this);
    card->setObjectName("tourCard");
    card->setLayout(
        column({m_title, m_body, Gap{Metrics::tight}, row({m_skip, stretch, m_back, m_next}), m_progress},
               {.spacing = Metrics::close, .margins = Metrics::cardMargins}));
    return card;
}

void TutorialOverlay::followState()
{
    const bool isActive = m_state.isActive();
    // The pulse runs exactly while the tour is active, so it serves as the memory of the previous
    // state.
    const bool wasActive = m_pulse.state() == QAbstractAnimation::Running;
    // Clicks pass through to the host as soon as the tour ends, even while the overlay is still
    // fading.
    setAttribute(Qt::WA_TransparentForMouseEvents, !isActive);
    if (isActive != wasActive) {
        m_fade.setDirection(isActive ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
        // start() does nothing on a running animation, so a reversal in mid-fade continues from
        // the present opacity.
        m_fade.start();
    }

    if (isActive) {
        // Remembered only at the beginning and before showStep(), which takes the focus for the
        // overlay.
        if (!wasActive)
            m_previousFocus = window()->focusWidget();
        showStep();
        m_pulse.start();
    } else if (wasActive) {
        m_pulse.stop();
        m_card->hide();
        // The overlay remains visible until the fade ends, so it has to give up the focus
        // explicitly.
        clearFocus();
        if (m_previousFocus)
            m_previousFocus->setFocus();
    }
}

void TutorialOverlay::showStep()
{
    setGeometry(parentWidget()->rect());
    show();
    raise();
    setFocus();

    const int index = m_state.currentIndex();
    m_title->setText(localized(m_state.currentStep().titleKey));
    m_body->setText(localized(m_state.currentStep().bodyKey));
    m_progress->setText(localized("tutorial.progress", index + 1, TutorialTour::stepCount));
    // The first step has nothing before it; a disabled button also drops out of the Tab ring.
    m_back->setEnabled(index > 0);
    m_next->setTitle(index + 1 == TutorialTour::stepCount ? localized("tutorial.done")
                                                          : localized("tutorial.next"));
    setAccessibleName(m_body->text());
    followTarget();
    update();
}

// Runs for each step and each pulse frame. A target without a visible anchor hides the card but
// leaves the dimming and Escape working; the card returns once the target appears.
void TutorialOverlay::followTarget()
{
    const TutorialStep& step = m_state.currentStep();
    // exchange stores the new spot and hands back the old one, so the full repaint happens only
    // when the target moved. Otherwise the update at the end covers just the pulsing outline.
    if (const auto spot = lookUp(anchors(), step.id); std::exchange(m_spot, spot) != spot)
        update();
    m_card->setVisible(m_spot.has_value());
    if (!m_spot)
        return;

    // The width is fixed and the text wraps, so the height depends on the step.
    const int cardHeight = m_card->heightForWidth(cardWidth);
    m_card->setGeometry({cardCentre(size(), *m_spot, cardHeight) - QPoint(cardWidth / 2, cardHeight / 2),
                         QSize(cardWidth, cardHeight)});
    update(outlineOf(*m_spot, step));
}

// Maps each id to its area in host coordinates, leaving out hidden widgets and empty areas. If two
// visible anchors share an id, the one found later replaces the other.
QHash<QString, QRect> TutorialOverlay::anchors() const
{
    QHash<QString, QRect> result;
    for (const QObject* child : parentWidget()->findChildren<QObject*>(anchorName)) {
        const auto* anchor = static_cast<const Anchor*>(child);
        const auto* widget = static_cast<const QWidget*>(child->parent());
        if (!widget->isVisibleTo(parentWidget()))
            continue;
        if (const QRect area = anchor->area(); !area.isEmpty())
            result.insert(anchor->id, area.translated(widget->mapTo(parentWidget(), QPoint())));
    }
    return result;
}

QSet<QString> TutorialOverlay::anchorIDs() const
{
    // Needs a named list, because begin and end must belong to the same container.
    const QStringList ids = anchors().keys();
    return {ids.begin(), ids.end()};
}

} // namespace wexla
