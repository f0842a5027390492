/*
 * Reads a field back right after filling it and later compares against that reading, not against
 * the stored text.
 */
#include "QuendrelApp/Vault/FormText.h"

#include "Support/Text.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace wexla {

FormText::FormText(QLineEdit* field, const std::optional<QString>& stored)
    : m_read([field] { return field->text(); })
{
    field->setText(stored.value_or(QString()));
    field->setCursorPosition(0);
    // For example, a stored "a\r\nb" reads back as "a\nb". That becomes the baseline, so an
    // untouched field leaves the stored line ending alone.
    m_shown = m_read();
}

FormText::FormText(QPlainTextEdit* field, const std::optional<QString>& stored)
    : m_read([field] { return field->toPlainText(); })
{
    field->setPlainText(stored.value_or(QString()));
    m_shown = m_read();
}

void FormText::writeIfEdited(std::optional<QString>& stored) const
{
    if (const QString text = m_read(); text != m_shown)
        stored = Text::nonEmpty(text);
}

} // namespace wexla
