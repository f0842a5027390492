#pragma once

#include "Support/Error.h"

#include <QStringList>

namespace wexla {

class SafeFilePathError : public Error {
public:
    enum class Kind { unsafeComponent, symlinkEncountered, escapesRoot, notADirectChild, emptyComponent };

    static SafeFilePathError unsafeComponent(const QString& kind, const QString& value);
    static SafeFilePathError symlinkEncountered(const QString& path);
    static SafeFilePathError escapesRoot(const QString& path, const QString& root);
    static SafeFilePathError notADirectChild(const QString& path, const QString& parent);
    static SafeFilePathError emptyComponent();

    Kind kind() const { return m_kind; }

private:
    SafeFilePathError(Kind kind, const QString& description) : Error(description), m_kind(kind) {}

    Kind m_kind;
};

/// The one place where identifiers and names from stored or imported records become paths.
/// Every refusal is a `SafeFilePathError`.
namespace SafeFilePath {

/// 1 to 64 ASCII letters, digits or hyphens.
bool isSafePathComponent(const QString& text);
/// `kind` says in the message what the text is: "attachment id".
void assertSafePathComponent(const QString& text, const QString& kind);

/// A path of identifiers below the parent. Neither the parent nor any step may be a symbolic link.
QString safeChildPath(const QString& parent, const QStringList& components);

/// The path of a file or bundle name, which need not be an identifier and must not be a link.
QString safeAppend(const QString& parent, const QString& leaf);

/// Compares texts only: neither path has to exist.
void assertDirectChild(const QString& parent, const QString& path);

/// The path with its links resolved, which must exist and be the root or lie below it.
QString resolveUnderRoot(const QString& path, const QString& root);

} // namespace SafeFilePath
} // namespace wexla
