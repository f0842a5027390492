#pragma once

#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;

namespace wexla {

/// A stored text in an editor's field. Qt's fields change what they are given (line endings, no-break
/// spaces, great lengths), so only a field that no longer reads as it did is written back.
class FormText {
public:
    FormText(QLineEdit* field, const std::optional<QString>& stored);
    FormText(QPlainTextEdit* field, const std::optional<QString>& stored);

    /// A field that the user emptied leaves nothing.
    void writeIfEdited(std::optional<QString>& stored) const;

private:
    std::function<QString()> m_read;
    QString m_shown;
};

} // namespace wexla
