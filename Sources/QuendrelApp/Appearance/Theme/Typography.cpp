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
    return QFontMetricsF(textFont(style.role)).elidedText(onOneLine(text), style.elide, width);
}

int textWidth(const QString& text, const TextStyle& style)
{
    const QFontMetricsF metrics(textFont(style.role));
    double widest = 0;
    for (const QString& line : style.lines == 1 ? QStringList{text} : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(onOneLine(line)));
    // The spare pixel keeps rounding from eliding a text that was given exactly its width.
    return text.isEmpty() ? 0 : qCeil(widest) + 1;
}

int textHeight(const QString& text, const TextStyle& style, int width)
{
    return lineHeight(style.role) * (style.lines == 1 ? 1 : int(textLines(text, style, width).size()));
}

QStringList textLines(const QString& text, const TextStyle& style, int width)
{
    if (style.lines == 1)
        return {elided(text, style, width)};

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(QString(text).replace('\n', QChar::LineSeparator), textFont(style.role));
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() + 1 == style.lines) {
            lines << elided(text.mid(line.textStart()), style, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).remove('\n');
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
    return "<p style='white-space:" + whiteSpace + "'>" + Text::escapedForHtml(text) + "</p>";
}

QString withoutMnemonic(QString text)
{
    return onOneLine(text.replace("&", "&&"));
}

} // namespace wexla
