#include "QuendrelApp/Appearance/PDFExport.h"
#include "QuendrelApp/Appearance/Theme/Typography.h"
#include "Support/Collections.h"
#include "Support/Error.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <QTextLayout>

#include <array>

namespace wexla::PDFExport {
namespace {

/// Qt rounds a font's size to whole device units, which at 72 dpi would make 10 of 9.5 points.
constexpr int unitsPerPoint = 10;
constexpr double pageMargin = 40;
constexpr double extraLineSpacing = 2;

constexpr QRgb primaryInk = 0x000000;
constexpr QRgb secondaryInk = 0x6B6B6B;

/// An entry's lines hold names, which are cut as a table cuts them: a name of millions of characters
/// would otherwise fill hundreds of pages, and take a minute to lay out.
constexpr int entryLines = 3;

struct Appearance {
    Style style;
    double points;
    QFont::Weight weight;
    QRgb ink;
    int lines = TextStyle::anyLines;
};

constexpr auto appearances = std::to_array<Appearance>({
    {Style::title, 15, QFont::Bold, primaryInk},
    {Style::summary, 10, QFont::Normal, secondaryInk},
    {Style::note, 9, QFont::Normal, secondaryInk},
    {Style::entryHeading, 11, QFont::Bold, primaryInk, entryLines},
    {Style::detail, 9.5, QFont::Normal, primaryInk, entryLines},
    {Style::separator, 12, QFont::Normal, primaryInk},
});

QFont fontOf(const Appearance& appearance)
{
    QFont font("Inter");
    font.setPointSizeF(appearance.points);
    font.setWeight(appearance.weight);
    // Shaping picks alternate glyphs that stand for no character, so their text could not be searched.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

Error renderingFailed()
{
    return Error("The file couldn’t be saved.");
}

/// Sets paragraphs one below the other, and turns the page when a line does not fit.
class Typesetter {
public:
    explicit Typesetter(QIODevice& output) : m_writer(&output)
    {
        m_writer.setResolution(72 * unitsPerPoint);
        m_writer.setPageSize(QPageSize(QPageSize::Letter));
        m_writer.setPageMargins(QMarginsF() + pageMargin, QPageLayout::Point);
        if (!m_painter.begin(&m_writer))
            throw renderingFailed();
    }

    void set(const Paragraph& paragraph)
    {
        const Appearance& appearance = *std::ranges::find(appearances, paragraph.style, &Appearance::style);
        const QFont font = fontOf(appearance);
        m_painter.setPen(QColor(appearance.ink));
        for (const QString& line :
             textLines(paragraph.text, {.lines = appearance.lines}, m_writer.width(), font, &m_writer)) {
            QTextLayout layout(line, font, &m_writer);
            layOut(layout);
            set(layout.lineAt(0));
            m_drawn += line;
        }
    }

    /// The text of every line set so far, which is no more than it takes to fill the pages.
    const QString& drawn() const { return m_drawn; }

    void finish()
    {
        if (!m_painter.end())
            throw renderingFailed();
    }

private:
    /// On one line, as the text was broken into lines already.
    static void layOut(QTextLayout& layout)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
    }

    void set(const QTextLine& line)
    {
        // A blank line turns no page, or a report could end on an empty one.
        if (line.textLength() > 0 && m_top + line.height() > m_writer.height()) {
            if (!m_writer.newPage())
                throw renderingFailed();
            m_top = 0;
        }
        line.draw(&m_painter, {0, m_top});
        m_top += line.height() + extraLineSpacing * unitsPerPoint;
    }

    QPdfWriter m_writer;
    QPainter m_painter;
    double m_top = 0;
    QString m_drawn;
};

/// The font that the character is drawn from, and its glyph there.
using Glyph = std::pair<QString, QList<quint32>>;

Glyph glyphOf(QChar character)
{
    QTextLayout layout(character, fontOf(appearances.front()));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QGlyphRun run = layout.glyphRuns().value(0);
    return {run.rawFont().familyName(), run.glyphIndexes()};
}

/// The ideographs of the text that share their glyph with a dictionary radical, by that radical.
QHash<QChar, QChar> ideographsByRadical(const QString& text)
{
    constexpr char16_t firstRadical = 0x2E80;
    constexpr char16_t lastRadical = 0x2FD5;

    QSet<QChar> ideographs;
    for (const QChar character : text) {
        if (character.script() == QChar::Script_Han && character > QChar(lastRadical))
            ideographs.insert(character);
    }
    QHash<Glyph, QChar> byGlyph;
    for (const QChar ideograph : ideographs)
        byGlyph.insert(glyphOf(ideograph), ideograph);

    QHash<QChar, QChar> byRadical;
    for (char16_t radical = firstRadical; radical <= lastRadical && !byGlyph.isEmpty(); ++radical) {
        if (const auto ideograph = lookUp(byGlyph, glyphOf(radical)))
            byRadical.insert(radical, *ideograph);
    }
    return byRadical;
}

/// Qt tells the reader of a PDF that a glyph is the lowest character which has it. For 日, 音, 長 and
/// hundreds more that is a radical, which no search finds. The codes are equally long, so offsets hold.
void nameRadicalsAsIdeographs(QByteArray& pdf, const QHash<QChar, QChar>& byRadical)
{
    const auto codeOf = [](QChar character) {
        return QByteArray('<' + QByteArray::number(character.unicode(), 16).toUpper() + '>');
    };

    for (qsizetype start = 0; (start = pdf.indexOf("beginbfrange", start + 1)) >= 0;) {
        QByteArray table = pdf.mid(start, pdf.indexOf("endbfrange", start) - start);
        for (const auto& [radical, ideograph] : byRadical.asKeyValueRange())
            table.replace(codeOf(radical), codeOf(ideograph));
        pdf.replace(start, table.size(), table);
    }
}

/// Qt writes a document information dictionary with its own name and the time of writing into every
/// file, and a report carries none. The trailer's reference to it and its contents become blanks, which
/// keeps every offset of the cross-reference table.
void blankDocumentInformation(QByteArray& pdf)
{
    const qsizetype reference = pdf.indexOf("/Info ", pdf.lastIndexOf("trailer"));
    const qsizetype referenceEnd = pdf.indexOf(" R", reference);
    if (reference < 0 || referenceEnd < 0)
        return;
    const QByteArray object = pdf.mid(reference + 6, referenceEnd - reference - 6);
    pdf.replace(reference, referenceEnd + 2 - reference, QByteArray(referenceEnd + 2 - reference, ' '));

    const qsizetype start = pdf.indexOf('\n' + object + " obj\n");
    const qsizetype open = pdf.indexOf("<<", start);
    const qsizetype close = pdf.lastIndexOf(">>", pdf.indexOf("endobj", open));
    if (start >= 0 && open >= 0 && close > open)
        pdf.replace(open + 2, close - open - 2, QByteArray(close - open - 2, ' '));
}

} // namespace

QByteArray render(const StyledText& text)
{
    if (text.empty())
        throw renderingFailed();

    QByteArray pdf;
    QBuffer output(&pdf);
    output.open(QIODevice::WriteOnly);

    Typesetter typesetter(output);
    for (const Paragraph& paragraph : text)
        typesetter.set(paragraph);
    typesetter.finish();

    nameRadicalsAsIdeographs(pdf, ideographsByRadical(typesetter.drawn()));
    blankDocumentInformation(pdf);
    return pdf;
}

} // namespace wexla::PDFExport
