/*
 * Draws plain text in two ways: one widget paints and elides its own, the other is a read-only
 * editor whose text can be selected. Both answer a layout's size questions from `m_style`, with a
 * bounded width and a height that follows from it. In the editor, `m_text` stays as the caller set
 * it, and `showText` derives the displayed document from it, so the two can differ by invisible
 * characters.
 */
#include "QuendrelApp/Appearance/Controls/Label.h"

#include <QHelpEvent>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QtMath>

namespace wexla {

namespace {

/// Wrapping text asks for no more than a line that is comfortable to read.
constexpr int readableWidth = 420;
constexpr int narrowestWidth = 24;

/// Offers a line break, and is neither drawn nor copied.
constexpr QChar breakOpportunity(0x200B);
/// Holds a hyphen to what follows it, where a line would otherwise be free to break.
constexpr QChar wordJoiner(0x2060);

} // namespace

Label::Label(const QString& text, const TextStyle& style, const QString& name)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setText(text);
    setTextStyle(style);
}

// Any line limit but one turns wrapping on, and `sizeHint` reads that back through `wordWrap()`. A
// style can change the size, so the layout is told too; `setTint` changes a colour and only
// repaints.
void Label::setTextStyle(const TextStyle& style)
{
    m_style = style;
    setWordWrap(style.lines != 1);
    updateGeometry();
    update();
}

void Label::setTint(Tint tint)
{
    m_style.tint = tint;
    update();
}

void Label::setOptionalText(const std::optional<QString>& text)
{
    setText(text.value_or(QString()));
    // Showing a widget that no layout has adopted yet would open it as a window.
    if (!text || parentWidget())
        setVisible(text.has_value());
}

// One-line text asks for its whole width. Wrapping text 900 wide asks for 420, or for the maximum
// width if that is smaller, and for the height it has at that width.
QSize Label::sizeHint() const
{
    const int natural = textWidth(text(), m_style);
    const int width = std::min(natural, wordWrap() ? std::min(readableWidth, maximumWidth()) : natural);
    return {width, heightForWidth(width)};
}

QSize Label::minimumSizeHint() const
{
    return {std::min(narrowestWidth, textWidth(text(), m_style)), textHeight({}, {m_style.role}, 0)};
}

int Label::heightForWidth(int width) const
{
    return textHeight(text(), m_style, std::min(width, maximumWidth()));
}

bool Label::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !toolTip().isEmpty() || !isElided())
        return QLabel::event(event);
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), plainToolTip(text()), this);
    return true;
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : 0.55);
    paintText(painter, rect(), text(), m_style);
}

// Measures the text again without a line limit: if it needs five lines and the style allows three,
// the unlimited height is the greater and the text counts as cut.
bool Label::isElided() const
{
    TextStyle unlimited = m_style;
    unlimited.lines = TextStyle::anyLines;
    return textHeight(text(), unlimited, width()) > heightForWidth(width());
}

SelectableLabel::SelectableLabel(const QString& text, const TextStyle& style, const QString& name)
    : m_style(style)
{
    setObjectName(name);
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setFrameShape(NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setFont(textFont(style.role));
    document()->setDefaultFont(font());
    document()->setDocumentMargin(0);

    QTextOption option(style.alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(option);

    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    applyTint();
    setText(text);
}

void SelectableLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    showText();
}

void SelectableLabel::setBreaksAfter(const QString& separators)
{
    m_separators = separators;
    showText();
}

// With "." as separator, "a-b.c" gets a joiner after the hyphen and a break opportunity after the
// dot. A hyphen that is itself a separator gets the break. Without separators the text goes in
// unchanged. Each character gains at most one other, hence the doubled reserve.
void SelectableLabel::showText()
{
    QString shown;
    shown.reserve(m_text.size() * 2);
    for (const QChar character : m_text) {
        shown.append(character);
        if (m_separators.contains(character))
            shown.append(breakOpportunity);
        else if (!m_separators.isEmpty() && character == u'-')
            shown.append(wordJoiner);
    }
    setPlainText(shown);
    updateGeometry();
}

// Takes the invisible characters out again, so that a copied path or serial matches what it names.
// The caller owns the result.
QMimeData* SelectableLabel::createMimeDataFromSelection() const
{
    auto* const data = new QMimeData;
    data->setText(textCursor().selection().toPlainText().remove(breakOpportunity).remove(wordJoiner));
    return data;
}

QSize SelectableLabel::sizeHint() const
{
    const int width = std::min(readableWidth, textWidth(m_text, m_style) + 2);
    return {width, heightForWidth(width)};
}

QSize SelectableLabel::minimumSizeHint() const
{
    return {narrowestWidth, fontMetrics().height()};
}

// Lays out a clone, because setting a text width on the live document would disturb what is on
// screen.
int SelectableLabel::heightForWidth(int width) const
{
    const std::unique_ptr<QTextDocument> copy(document()->clone());
    copy->setDocumentMargin(0);
    copy->setTextWidth(width);
    const int whole = qCeil(copy->size().height());
    // A limit of one line is the style's default, not a wish to hide the rest of a serial.
    return m_style.lines > 1 ? std::min(whole, m_style.lines * qCeil(QFontMetricsF(font()).height())) : whole;
}

void SelectableLabel::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyTint();
}

// `setPalette` raises another `PaletteChange`, which leads back here through `changeEvent`. The
// early return once the colour matches is what ends that loop.
void SelectableLabel::applyTint()
{
    if (palette().color(QPalette::Active, QPalette::Text) == color(m_style.tint))
        return;
    QPalette tinted;
    tinted.setColor(QPalette::Text, color(m_style.tint));
    setPalette(tinted);
}

Label* errorLine(const QString& name)
{
    auto* label = new Label({}, Styles::error, name);
    label->hide();
    return label;
}

void setHelp(QWidget* widget, const QString& help)
{
    widget->setToolTip(plainToolTip(help));
}

} // namespace wexla
