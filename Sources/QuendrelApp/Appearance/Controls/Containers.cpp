/*
 * Builds the panels, bars and labelled rows that screens are put together from. The containers
 * that paint draw just their background, and their child widgets lie on top of it. The free
 * functions combine labels, dividers and the caller's items into a new widget without a parent,
 * which the caller has to place in a layout or otherwise own. ScrollPage also reports its
 * content's size as its own and has it asked for again when the content changes.
 */
#include "QuendrelApp/Appearance/Controls/Containers.h"

#include "QuendrelApp/Appearance/Cells/CellView.h"
#include "QuendrelApp/Appearance/Cells/Cells.h"

#include <QEvent>

namespace wexla {

using namespace Layout;

Surface::Surface(Tint tint, QLayout* content) : m_tint(tint)
{
    if (content)
        setLayout(content);
}

void Surface::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), color(m_tint));
}

Card::Card(QLayout* content)
{
    content->setContentsMargins(Metrics::cardMargins);
    setLayout(content);
}

// The delegated constructor installs a column that holds the headline, so layout() is set by the
// time the items are appended below it.
Card::Card(const QString& title, const std::vector<Item>& items)
    : Card(column({new Label(title, Styles::headline)}))
{
    setAccessibleName(title);
    append(static_cast<QBoxLayout*>(layout()), items);
    // In a card that is stretched taller than its content, the content stays at the top and is not
    // spread out.
    layout()->setAlignment(Qt::AlignTop);
}

void Card::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintCard(painter, rect());
}

Banner::Banner(const QString& symbol, const QString& text, Tint tint, const std::vector<Item>& trailing)
    : m_tint(tint), m_label(new Label(text, {TextRole::callout, Tint::primary, TextStyle::anyLines}))
{
    // The label takes the spare width, which pushes the trailing items to the far edge. Once the
    // layout is set, the banner is the label's parent, so m_label lives as long as the banner
    // does.
    QBoxLayout* const content =
        row({new CellView(Cells::symbol(symbol, tint)), grow(m_label)}, {.margins = {12, 8, 12, 8}});
    append(content, trailing);
    setLayout(content);
}

void Banner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    fillRounded(painter, rect(), Metrics::cardRadius, color(m_tint, 0.1));
    strokeRounded(painter, rect(), Metrics::cardRadius, color(m_tint, 0.18));
}

ScreenHeader::ScreenHeader(const std::vector<Item>& controls, const std::vector<Item>& leading)
    : m_title(new Label({}, Styles::title, "screenTitle")),
      m_subtitle(new Label({}, Styles::caption, "screenSubtitle"))
{
    constexpr int height = 58;
    QBoxLayout* const content = row(leading, {.margins = Metrics::barMargins});
    // The stretches above and below centre the two lines. A hidden subtitle takes no room, so the
    // title is then centred alone.
    append(content, {grow(stack({stretch, m_title, m_subtitle, stretch}))});
    append(content, controls);
    setLayout(stack({grow(content), divider()}));
    // The fixed height keeps the screen below from moving when a subtitle comes or goes.
    setFixedHeight(height);
    m_subtitle->hide();
}

void ScreenHeader::setSubtitle(const QString& subtitle)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
}

ScrollPage::ScrollPage(QLayout* content, QMargins margins)
{
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(Layout::widget(column({content, stretch}, {.spacing = 0, .margins = margins})));
    // setWidget switches the background fill on, so it has to be switched off after that call for
    // the surface behind to show through.
    widget()->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

QSize ScrollPage::sizeHint() const
{
    // Wrapped text needs a height that depends on the width. The page's own width means something
    // only once it is shown, and until then the content's natural size has to do.
    const QSize natural = widget()->sizeHint();
    return widget()->hasHeightForWidth() && isVisible()
               ? QSize(natural.width(), widget()->heightForWidth(width()))
               : natural;
}

QSize ScrollPage::minimumSizeHint() const
{
    // A page with little content may be as small as that content, even where the scroll area's
    // usual minimum is larger.
    return QScrollArea::minimumSizeHint().boundedTo(sizeHint());
}

bool ScrollPage::eventFilter(QObject* watched, QEvent* event)
{
    // QScrollArea filters the events of its widget already. New content or a new width can change
    // sizeHint, and the surrounding layout asks for it again only after updateGeometry. The base
    // class still gets the event, to adjust its scroll bars.
    if (watched == widget() && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

QWidget* divider(Qt::Orientation orientation)
{
    // Only the thickness is fixed. The length is left to the layout that the line is put in.
    auto* line = new Surface(Tint::hairline);
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

QWidget* controlBar(const std::vector<Item>& items)
{
    return widget(stack({row(items, {.margins = Metrics::barMargins}), divider()}));
}

QWidget* footnoteBar(const QString& text)
{
    auto* label = new Label(
        text,
        {.role = TextRole::caption2, .tint = Tint::tertiary, .lines = 3, .alignment = Qt::AlignHCenter});
    return widget(stack({divider(), row({label}, {.margins = Metrics::barMargins})}));
}

QWidget* sectionHeader(const QString& title, const std::vector<Item>& trailing)
{
    QBoxLayout* const content = row({grow(new Label(title, Styles::sectionTitle))});
    append(content, trailing);
    return widget(content);
}

QWidget* captioned(const QString& caption, const Item& value)
{
    // The caption becomes the accessible name only of a widget that Tab can reach. Qt::StrongFocus
    // includes the Tab bit and passes, Qt::ClickFocus does not.
    if (auto* const* field = std::get_if<QWidget*>(&value.content);
        field && (*field)->focusPolicy() & Qt::TabFocus)
        (*field)->setAccessibleName(caption);
    return widget(column({new Label(caption, Styles::caption), value}, {.spacing = Metrics::tight}));
}

QWidget* keyValueRow(const QString& key, const std::vector<Item>& value, int keyWidth)
{
    // A long key wraps to a second line instead of pushing its value out of line with those of the
    // rows around it.
    auto* label = new Label(key, {TextRole::callout, Tint::secondary, 2});
    label->setFixedWidth(keyWidth);
    QBoxLayout* const content = row({label});
    append(content, value);
    return widget(content);
}

} // namespace wexla
