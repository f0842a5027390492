#pragma once

#include <QTextBrowser>

namespace wexla {

/// Shows Markdown in the theme's type and colours. It follows no link: it only emits `anchorClicked`.
class MarkdownView : public QTextBrowser {
    Q_OBJECT

public:
    explicit MarkdownView(QString markdown);

    /// The heading "Moving & removing" is "moving--removing": in lower case, with hyphens for blanks and
    /// without punctuation. An unknown one scrolls nowhere.
    void scrollToHeading(const QString& fragment);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void typeset();

    QString m_markdown;
};

} // namespace wexla
