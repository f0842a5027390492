/*
 * Fills an area that has no content to show, either with a spinner and a text or with a symbol, a
 * title, a message and an action. Both arrangements pass through `centred`, which keeps them in
 * the middle and limits their width. `EmptyState` can be given new content later, and parts
 * without content then take no part in it.
 */
#include "QuendrelApp/Appearance/Controls/Placeholders.h"

#include "QuendrelApp/Appearance/Cells/Cells.h"
#include "QuendrelApp/Appearance/Controls/Layout.h"
#include "Support/Text.h"

namespace wexla {

using namespace Layout;

namespace {

constexpr int messageWidth = 360;

Label* centredLabel(TextRole role, Tint tint, const QString& name)
{
    return new Label({}, {.role = role, .tint = tint, .lines = 6, .alignment = Qt::AlignHCenter}, name);
}

// The content has 100 shares against one for the stretch on either side, so it takes nearly all of
// a narrow area. In a wide one it stops at `messageWidth` and the stretches divide the rest
// equally.
QLayout* centred(const std::vector<Item>& items)
{
    QWidget* const content = widget(column(items, {.spacing = Metrics::close}));
    content->setMaximumWidth(messageWidth);
    Item wide = content;
    wide.share = 100;
    return column({stretch, row({stretch, wide, stretch}), stretch}, {.margins = Metrics::pageMargins});
}

// The order of the steps matters: the first padding lies inside the tinted capsule, the last one
// below it, as distance to the title.
Cell emblem(const QString& symbol, Tint tint)
{
    if (symbol.isEmpty())
        return {};
    return Cells::symbol(symbol, tint, 30)
        .padded(QMargins() + 17)
        .behind([tint](QPainter& painter, const QRect& rect, const ControlState&) {
            fillCapsule(painter, rect, color(tint, 0.12));
        })
        .padded({0, 0, 0, Metrics::spacing});
}

} // namespace

Spinner::Spinner(const QString& help, int side)
{
    setFixedSize(side, side);
    setAccessibleName(help);
    setHelp(this, help);
    m_turn.setStartValue(0);
    m_turn.setEndValue(360);
    m_turn.setDuration(900);
    m_turn.setLoopCount(-1);
    connect(&m_turn, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

// The animation loops without end and repaints at each step, so it runs only between showing and
// hiding.
void Spinner::showEvent(QShowEvent*)
{
    m_turn.start();
}

void Spinner::hideEvent(QHideEvent*)
{
    m_turn.stop();
}

void Spinner::paintEvent(QPaintEvent*)
{
    constexpr int degree = 16;
    const double thickness = std::max(2.0, width() / 10.0);
    // A pen draws half its thickness outside the line, so the ring is moved in by that half. At
    // side 16 the thickness is 2 and the inset 1.
    const QRectF ring = QRectF(rect()) - (QMarginsF() + thickness / 2);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color(Tint::primary, 0.12), thickness));
    painter.drawEllipse(ring);
    painter.setPen(QPen(color(Tint::accent), thickness, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, counter-clockwise; the minus sign makes the
    // 100-degree arc turn clockwise.
    painter.drawArc(ring, -m_turn.currentValue().toInt() * degree, 100 * degree);
}

QWidget* loadingState(const QString& text)
{
    Label* const label = centredLabel(TextRole::body, Tint::secondary, "loadingText");
    label->setText(text);
    return widget(centred({aligned(new Spinner(text, 26), Qt::AlignHCenter), Gap{Metrics::close}, label}));
}

EmptyState::EmptyState(const Content& content, QWidget* action)
    : m_symbol(new CellView), m_title(centredLabel(TextRole::headline, Tint::primary, "emptyTitle")),
      m_message(centredLabel(TextRole::callout, Tint::secondary, "emptyMessage"))
{
    // A null action is left out by `append`.
    setLayout(centred({aligned(m_symbol, Qt::AlignHCenter), m_title, m_message, Gap{Metrics::close},
                       aligned(action, Qt::AlignHCenter)}));
    setContent(content);
}

void EmptyState::setContent(const Content& content)
{
    m_symbol->setCell(emblem(content.symbol, content.tint));
    m_title->setOptionalText(Text::nonEmpty(content.title));
    m_message->setOptionalText(Text::nonEmpty(content.message));
}

} // namespace wexla
