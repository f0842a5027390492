#include "QuendrelApp/Appearance/PDFExport.h"
#include "Support/Error.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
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

struct Appearance {
    Style style;
    double points;
    QFont::Weight weight;
    QRgb ink;
};

constexpr auto appearances = std::to_array<Appearance>({
    {Style::title, 15, QFont::Bold, primaryInk},
    {Style::summary, 10, QFont::Normal, secondaryInk},
    {Style::note, 9, QFont::Normal, secondaryInk},
    {Style::entryHeading, 11, QFont::Bold, primaryInk},
    {Style::detail, 9.5, QFont::Normal, primaryInk},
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
        QTextLayout layout(QString(paragraph.text).replace(u'\n', QChar::LineSeparator), fontOf(appearance),
                           &m_writer);
        wrap(layout);

        m_painter.setPen(QColor(appearance.ink));
        for (int index = 0; index < layout.lineCount(); ++index)
            set(layout.lineAt(index));
    }

    void finish()
    {
        if (!m_painter.end())
            throw renderingFailed();
    }

private:
    void wrap(QTextLayout& layout) const
    {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(m_writer.width());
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
};

/// Qt names each glyph by the lowest character that has it. For 日, 音 and two hundred more that is a
/// Kangxi radical, which no search finds. The mended codes are as long, so the file's offsets hold.
void nameRadicalsAsIdeographs(QByteArray& pdf)
{
    const auto codeOf = [](QChar character) {
        return '<' + QByteArray::number(character.unicode(), 16).toUpper() + '>';
    };

    for (qsizetype start = 0; (start = pdf.indexOf("beginbfrange", start + 1)) >= 0;) {
        QByteArray table = pdf.mid(start, pdf.indexOf("endbfrange", start) - start);
        for (char16_t radical = u'\u2F00'; radical <= u'\u2FD5'; ++radical) {
            const QChar ideograph = QChar(radical).decomposition().front();
            table.replace(codeOf(radical), codeOf(ideograph));
        }
        pdf.replace(start, table.size(), table);
    }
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

    nameRadicalsAsIdeographs(pdf);
    return pdf;
}

} // namespace wexla::PDFExport
