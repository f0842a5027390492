#include "QuendrelApp/Appearance/Theme/Typography.h"

#include "Support/Text.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QtMath>

#include <array>
#include <numeric>
#include <vector>

namespace wexla {

namespace {

/// No glyph that shows is narrower than half a pixel, so a line of text shows at most two units of
/// it for each pixel of its width. Laying out more would find nothing more to draw, and the layout
/// takes time in proportion to the text: a name of millions of characters read from a file would
/// keep the window from answering for seconds, and would overflow the layout's arithmetic.
constexpr qsizetype unitsPerPixel = 2;
/// Wider than any screen, so a text measured this far is as wide as any caller can use.
constexpr int widestLine = 8192;
/// Even a text that wraps without a limit of its own: that many units fill far more lines than a
/// window can show.
constexpr qsizetype mostShownUnits = unitsPerPixel * widestLine;
/// What a tooltip shows of a text, at most.
constexpr qsizetype longestToolTip = 4096;
constexpr QChar ellipsis(0x2026);

struct FontRow {
    int pixelSize;
    QFont::Weight weight;
};

constexpr auto fonts = std::to_array<FontRow>({
    {26, QFont::DemiBold}, // figure
    {17, QFont::DemiBold}, // title
    {14, QFont::DemiBold}, // headline
    {13, QFont::Normal},   // body
    {13, QFont::Medium},   // bodyMedium
    {13, QFont::DemiBold}, // bodyStrong
    {12, QFont::Normal},   // callout
    {12, QFont::Medium},   // calloutMedium
    {11, QFont::Normal},   // caption
    {11, QFont::DemiBold}, // captionStrong
    {10, QFont::Normal},   // caption2
    {10, QFont::DemiBold}, // caption2Strong
    {12, QFont::Normal},   // monospaced
});

QFont makeFont(TextRole role)
{
    QFont font(role == TextRole::monospaced ? "monospace" : "Inter");
    font.setStyleHint(role == TextRole::monospaced ? QFont::Monospace : QFont::SansSerif,
                      QFont::NoSubpixelAntialias);
    font.setPixelSize(fonts[std::size_t(role)].pixelSize);
    font.setWeight(fonts[std::size_t(role)].weight);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

int lineHeight(TextRole role)
{
    return qRound(fonts[std::size_t(role)].pixelSize * 1.35);
}

QString onOneLine(QString text)
{
    for (const QChar lineBreak : {u'\n', u'\r', u'\t', u'\u2028', u'\u2029'})
        text.replace(lineBreak, u' ');
    return text;
}

bool isFigure(QChar character)
{
    return character >= u'0' && character <= u'9';
}

/// Each character's share of the line: a digit gets the room of the widest.
std::vector<double> figureAdvances(const QString& number, const QFontMetricsF& metrics)
{
    double widestDigit = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        widestDigit = std::max(widestDigit, metrics.horizontalAdvance(QChar(digit)));
    std::vector<double> advances;
    for (const QChar character : number)
        advances.push_back(isFigure(character) ? widestDigit : metrics.horizontalAdvance(character));
    return advances;
}

/// The first units of the text, or all of it; never half of a surrogate pair.
QStringView head(QStringView text, qsizetype units)
{
    if (text.size() <= units)
        return text;
    return text.first(text.at(units).isLowSurrogate() ? units - 1 : units);
}

QStringView tail(QStringView text, qsizetype units)
{
    if (text.size() <= units)
        return text;
    return text.last(text.at(text.size() - units - 1).isHighSurrogate() ? units - 1 : units);
}

/// As much of the text as can show on that many lines of that width; where it is cut, an ellipsis
/// stands for the rest, so that the elision that follows still shows that something is left out.
QString shownPart(const QString& text, const TextStyle& style, int width)
{
    const qsizetype room = style.lines == TextStyle::anyLines
                               ? mostShownUnits
                               : std::min(unitsPerPixel * std::max(width, 1) * style.lines, mostShownUnits);
    if (text.size() <= room)
        return text;
    if (style.lines != 1 || style.elide == Qt::ElideRight)
        return head(text, room).toString() + ellipsis;
    if (style.elide == Qt::ElideLeft)
        return ellipsis + tail(text, room).toString();
    if (style.elide == Qt::ElideMiddle)
        return head(text, room).toString() + ellipsis + tail(text, room).toString();
    return head(text, room).toString();
}

QString elided(const QString& text, const TextStyle& style, int width, const QFont& font,
               const QPaintDevice* device)
{
    return QFontMetricsF(font, device)
        .elidedText(onOneLine(shownPart(text, style, width)), style.elide, width);
}

/// Measures no more of a line than it takes to tell that it is wider than any screen.
double lineWidth(QStringView line, const QFontMetricsF& metrics)
{
    for (qsizetype units = 256;; units *= 4) {
        const double width = metrics.horizontalAdvance(head(line, units).toString());
        if (line.size() <= units || width > widestLine || units >= mostShownUnits)
            return width;
    }
}

} // namespace

QFont textFont(TextRole role)
{
    static std::array<std::optional<QFont>, fonts.size()> made;
    auto& font = made[std::size_t(role)];
    if (!font)
        font = makeFont(role);
    return *font;
}

QString elided(const QString& text, const TextStyle& style, int width)
{
    return elided(text, style, width, textFont(style.role), nullptr);
}

int textWidth(const QString& text, const TextStyle& style)
{
    const QFontMetricsF metrics(textFont(style.role));
    const QStringView shown = head(text, mostShownUnits);
    double widest = 0;
    for (const QStringView line : style.lines == 1 ? QList{shown} : shown.split(u'\n'))
        widest = std::max(widest, lineWidth(onOneLine(line.toString()), metrics));
    // The spare pixel keeps rounding from eliding a text that was given exactly its width.
    return text.isEmpty() ? 0 : qCeil(widest) + 1;
}

int textHeight(const QString& text, const TextStyle& style, int width)
{
    return lineHeight(style.role) * (style.lines == 1 ? 1 : int(textLines(text, style, width).size()));
}

QStringList textLines(const QString& text, const TextStyle& style, int width)
{
    return textLines(text, style, width, textFont(style.role), nullptr);
}

QStringList textLines(const QString& text, const TextStyle& style, int width, const QFont& font,
                      const QPaintDevice* device)
{
    if (style.lines == 1)
        return {elided(text, style, width, font, device)};

    const QString shown = shownPart(text, style, width);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(QString(shown).replace('\n', QChar::LineSeparator), font, device);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() + 1 == style.lines) {
            lines << elided(shown.mid(line.textStart()), style, width, font, device);
            break;
        }
        lines << shown.mid(line.textStart(), line.textLength()).remove('\n');
    }
    layout.endLayout();
    return lines;
}

void paintText(QPainter& painter, const QRect& rect, const QString& text, const TextStyle& style)
{
    const QStringList lines = textLines(text, style, rect.width());
    const int height = lineHeight(style.role);
    QRect line(rect.left(), rect.top() + std::max(0, rect.height() - height * int(lines.size())) / 2,
               rect.width(), height);

    painter.setFont(textFont(style.role));
    painter.setPen(color(style.tint));
    for (const QString& part : lines) {
        painter.drawText(
            line, int(style.alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip, part);
        line.translate(0, height);
    }
}

int figuresWidth(const QString& number, const TextStyle& style)
{
    const auto advances = figureAdvances(onOneLine(number), QFontMetricsF(textFont(style.role)));
    return number.isEmpty() ? 0 : qCeil(std::accumulate(advances.begin(), advances.end(), 0.0)) + 1;
}

void paintFigures(QPainter& painter, const QRect& rect, const QString& number, const TextStyle& style)
{
    const int width = figuresWidth(number, style);
    if (width > rect.width())
        return paintText(painter, rect, number, style);

    const int height = lineHeight(style.role);
    const int spare = rect.width() - width;
    const int left = style.alignment.testFlag(Qt::AlignRight)     ? rect.left() + spare
                     : style.alignment.testFlag(Qt::AlignHCenter) ? rect.left() + spare / 2
                                                                  : rect.left();
    QRectF slot(left, rect.top() + std::max(0, rect.height() - height) / 2, 0, height);

    painter.setFont(textFont(style.role));
    painter.setPen(color(style.tint));
    const QString line = onOneLine(number);
    const auto advances = figureAdvances(line, QFontMetricsF(painter.font()));
    for (qsizetype index = 0; index < line.size(); ++index) {
        slot.setWidth(advances[std::size_t(index)]);
        painter.drawText(slot, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                         line.at(index));
        slot.translate(slot.width(), 0);
    }
}

QString plainToolTip(const QString& text)
{
    if (text.isEmpty())
        return {};
    // Qt wraps marked-up tooltips narrowly, even those that would fit on a line.
    constexpr int longestUnwrapped = 60;
    const QString whiteSpace = text.size() > longestUnwrapped ? "pre-wrap" : "pre";
    const QString shown =
        text.size() > longestToolTip ? head(text, longestToolTip).toString() + ellipsis : text;
    return "<p style='white-space:" + whiteSpace + "'>" + Text::escapedForHtml(shown) + "</p>";
}

QString withoutMnemonic(QString text)
{
    return onOneLine(text.replace("&", "&&"));
}

} // namespace wexla
