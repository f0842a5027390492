#pragma once

#include "QuendrelApp/Appearance/Theme/Typography.h"

#include <QLabel>
#include <QTextEdit>

namespace wexla {

/// Plain text that elides or wraps as its style says, and so never widens its window. Where it is cut
/// short, its tooltip has the whole.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(const QString& text = {}, const TextStyle& style = {}, const QString& name = {});

    void setTextStyle(const TextStyle& style);
    void setTint(Tint tint);
    /// Sets the text, and hides the label while there is none.
    void setOptionalText(const std::optional<QString>& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isElided() const;

    TextStyle m_style;
};

/// Plain text that the user can select and copy: paths, serials, notes. It always wraps.
class SelectableLabel : public QTextEdit {
    Q_OBJECT

public:
    explicit SelectableLabel(const QString& text = {}, const TextStyle& style = {}, const QString& name = {});

    QString text() const { return m_text; }
    void setText(const QString& text);
    /// A line then breaks only after one of these, as in an identifier that only its dots divide, and
    /// anywhere else only where a part is wider than the whole line.
    void setBreaksAfter(const QString& separators);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void applyTint();
    void showText();

    QString m_text;
    TextStyle m_style;
    QString m_separators;
};

/// For a failure; hidden until `setOptionalText` gives it one.
Label* errorLine(const QString& name);

/// Gives any widget a plain-text tooltip.
void setHelp(QWidget* widget, const QString& help);

} // namespace wexla
