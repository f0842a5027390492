#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <compare>
#include <optional>

/// Unicode's rules for text, where `QString` would count UTF-16 units instead. A "character" is a
/// grapheme cluster, and canonically equivalent texts are equal. None of this depends on the locale.
namespace wexla::Text {

/// Nothing unless the bytes are well-formed UTF-8. A byte-order mark is kept.
std::optional<QString> fromUtf8(QByteArrayView bytes);

/// Normalisation form C. Never apply it to a path or a passphrase.
QString composed(const QString& text);

QString lowercased(const QString& text);
QString uppercased(const QString& text);

/// Without white space and line breaks at either end.
QString trimmed(const QString& text);
/// Without blanks and tabs at either end; line breaks stay.
QString trimmedSpaces(const QString& text);
/// Nothing for an empty text.
std::optional<QString> nonEmpty(const std::optional<QString>& text);

QStringList characters(const QString& text);
qsizetype characterCount(const QString& text);
/// At most the first `count` characters.
QString prefix(const QString& text, qsizetype count);
/// The most characters from the start that take at most `bytes` bytes as UTF-8.
QString prefixWithinUtf8Bytes(const QString& text, qsizetype bytes);

/// Properties of one character, which are those of its first code point.
bool isLetter(QStringView character);
bool isNumber(QStringView character);
bool isWhitespace(QStringView character);
bool isUppercase(QStringView character);
bool isLowercase(QStringView character);

/// The text in lower case with its letters and numbers only: "Pro-Q 3" gives "proq3".
QString compact(const QString& text);
/// The runs of letters and numbers of the text, in lower case: "Pro-Q 3" gives "pro", "q", "3".
QStringList words(const QString& text);
/// The non-empty pieces between blanks and tabs.
QStringList splitAtBlanks(const QString& text);

/// Plain text order: by code point, after normalisation. `Collation` orders texts for people.
std::weak_ordering compare(const QString& a, const QString& b);
bool less(const QString& a, const QString& b);
bool equal(const QString& a, const QString& b);
/// As by `less`, composing each text once rather than at each comparison.
QStringList sorted(QStringList texts);
/// `less` for texts that are already `composed`: a sort that composes its keys once orders by it.
bool lessComposed(QStringView a, QStringView b);

/// Unlike `QString::contains`, false for an empty needle.
bool contains(const QString& text, const QString& needle);
bool containsIgnoringCase(const QString& text, const QString& needle);
/// The form in which `containsIgnoringCase` compares, for callers that search one text often.
QString folded(const QString& text);

/// Escapes all five of & < > " and '.
QString escapedForHtml(const QString& text);
/// Percent-encodes everything but ASCII letters, digits and "-._~", so also "&", "+" and "#".
QString escapedForQuery(const QString& text);

} // namespace wexla::Text
