#include "QuendrelApp/Shell/MarkdownView.h"

#include "QuendrelApp/Appearance/Kit.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextTable>

namespace wexla {
namespace {

constexpr int lineHeightPercent = 125;

QString fragmentOf(const QString& heading)
{
    static const QRegularExpression punctuation(R"([^\p{L}\p{M}\p{N} _-])");
    return heading.toLower().remove(punctuation).replace(u' ', u'-');
}

TextRole headingRole(int level)
{
    if (level == 1)
        return TextRole::figure;
    return level == 2 ? TextRole::title : TextRole::headline;
}

void styleBlock(const QTextBlock& block)
{
    QTextCursor cursor(block);
    QTextBlockFormat format = block.blockFormat();
    const int level = format.headingLevel();
    const bool isCompact = block.textList() || cursor.currentTable();
    format.setLineHeight(lineHeightPercent, QTextBlockFormat::ProportionalHeight);
    format.setTopMargin(level > 1 ? Metrics::section + Metrics::spacing : 0);
    format.setBottomMargin(isCompact ? Metrics::tight : Metrics::spacing);
    cursor.setBlockFormat(format);

    if (level > 0) {
        QTextCharFormat heading;
        heading.setFont(textFont(headingRole(level)));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.setCharFormat(heading);
    }
}

void styleTable(QTextTable& table)
{
    QTextTableFormat format = table.format();
    format.setBorder(1);
    format.setBorderCollapse(true);
    format.setBorderBrush(color(Tint::border));
    format.setCellPadding(Metrics::close);
    format.setBottomMargin(Metrics::spacing);
    table.setFormat(format);
}

} // namespace

MarkdownView::MarkdownView(QString markdown) : m_markdown(std::move(markdown))
{
    setOpenLinks(false);
    setFrameShape(QFrame::NoFrame);
    typeset();
}

void MarkdownView::scrollToHeading(const QString& fragment)
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && fragmentOf(block.text()) == fragment.toLower()) {
            const double top = document()->documentLayout()->blockBoundingRect(block).top();
            verticalScrollBar()->setValue(qRound(top) - Metrics::section);
            return;
        }
    }
}

void MarkdownView::changeEvent(QEvent* event)
{
    QTextBrowser::changeEvent(event);
    // The colours of links and tables are part of the document.
    if (event->type() == QEvent::PaletteChange)
        typeset();
}

void MarkdownView::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    // A new width is laid out lazily, in steps on a timer, and until the last step a click or a
    // fragment finds its line by positions that are not yet right.
    document()->documentLayout()->blockBoundingRect(document()->lastBlock());
}

void MarkdownView::typeset()
{
    const int position = verticalScrollBar()->value();

    // With HTML on, a bare "<name>" would swallow the rest of the text.
    document()->setMarkdown(m_markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub)
                                            | QTextDocument::MarkdownNoHTML);
    document()->setDocumentMargin(2 * Metrics::section);
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        styleBlock(block);
    for (QTextFrame* frame : document()->rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            styleTable(*table);
    }

    // The new text has pushed the cursor to its end, and the view opens where the cursor is.
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(position);
}

} // namespace wexla
