/*
 * Implements the text rules on top of ICU, with shortcuts through `QString` where a text is pure
 * ASCII. `toIcu` and `fromIcu` cross between the two libraries, and `forEachCharacter` cuts a text
 * into grapheme clusters for the functions that count, cut or filter characters. Comparing and
 * searching go through `composed` or `folded`, so that equivalent spellings meet in one form. The
 * one lasting state is a break iterator for each thread.
 */
#include "Support/Text.h"

#include "Support/Collections.h"

#include <QStringDecoder>
#include <QUrl>

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>

namespace wexla::Text {
namespace {

bool isAscii(QStringView text)
{
    return std::ranges::all_of(text, [](QChar unit) { return unit.unicode() < 0x80; });
}

/// A view of the text that ICU copies only when it is changed.
icu::UnicodeString toIcu(QStringView text)
{
    // The result borrows the units of `text`, which must outlive it. A temporary serves only
    // within the same full expression.
    return {false, text.utf16(), static_cast<int32_t>(text.size())};
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

UChar32 firstCodePoint(QStringView character)
{
    // Joins a surrogate pair into one code point. For an empty view ICU gives U+FFFF, which is
    // neither letter, number nor white space.
    return toIcu(character).char32At(0);
}

icu::BreakIterator& graphemeBreaks()
{
    // An iterator holds its current text and position, so threads cannot share one. Within a
    // thread it is shared, so a `visit` passed to `forEachCharacter` must not start another walk.
    thread_local const std::unique_ptr<icu::BreakIterator> breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    }();
    return *breaks;
}

template <class Visit>
void forEachCharacter(QStringView text, Visit visit)
{
    // In ASCII only CR LF makes a character of two units.
    if (isAscii(text) && !text.contains(u'\r')) {
        for (qsizetype index = 0; index < text.size(); ++index)
            visit(text.sliced(index, 1));
        return;
    }

    // The iterator refers to this string without owning it, so it needs a name that lasts through
    // the loop. Its offsets are UTF-16 units and fit `text` directly: "e" with a combining accent
    // is one view of size 2.
    const icu::UnicodeString units = toIcu(text);
    icu::BreakIterator& breaks = graphemeBreaks();
    breaks.setText(units);
    for (int32_t start = breaks.first(), end = breaks.next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks.next())
        visit(text.sliced(start, end - start));
}

template <class Test>
QString trimmedOf(const QString& text, Test isTrimmed)
{
    QStringView rest = text;
    // Testing single units is enough, since no white space lies outside the Basic Multilingual
    // Plane and half a surrogate pair never matches.
    while (!rest.isEmpty() && isTrimmed(rest.front().unicode()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && isTrimmed(rest.back().unicode()))
        rest.chop(1);
    return rest.size() == text.size() ? text : rest.toString();
}

bool isLetterOrNumber(QStringView character)
{
    return isLetter(character) || isNumber(character);
}

} // namespace

std::optional<QString> fromUtf8(QByteArrayView bytes)
{
    using Flag = QStringDecoder::Flag;
    // `Stateless` makes a sequence cut off at the end an error, where a stateful decoder would
    // wait for more bytes.
    QStringDecoder decode(QStringDecoder::Utf8, Flag::Stateless | Flag::ConvertInitialBom);
    // Decoding happens in this conversion to `QString`, so `hasError` has to be asked after it.
    QString text = decode(bytes);
    return decode.hasError() ? std::nullopt : std::optional(std::move(text));
}

QString composed(const QString& text)
{
    if (isAscii(text))
        return text;
    UErrorCode status = U_ZERO_ERROR;
    return fromIcu(icu::Normalizer2::getNFCInstance(status)->normalize(toIcu(text), status));
}

QString lowercased(const QString& text)
{
    if (isAscii(text))
        return text.toLower();

    // Keys are made from this, so a letter's form must not depend on its place in the word, as
    // that of the Greek capital sigma would.
    const QString withoutFinalForms = QString(text).replace(u'Σ', u'σ');
    return fromIcu(toIcu(withoutFinalForms).toLower(icu::Locale::getRoot()));
}

QString uppercased(const QString& text)
{
    return isAscii(text) ? text.toUpper() : fromIcu(toIcu(text).toUpper(icu::Locale::getRoot()));
}

QString trimmed(const QString& text)
{
    return trimmedOf(text, u_isUWhiteSpace);
}

QString trimmedSpaces(const QString& text)
{
    // `u_isblank` accepts the tab and Unicode's space separators, the no-break space among them.
    return trimmedOf(text, u_isblank);
}

std::optional<QString> nonEmpty(const std::optional<QString>& text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}

QStringList characters(const QString& text)
{
    QStringList result;
    forEachCharacter(text, [&](QStringView character) { result.append(character.toString()); });
    return result;
}

qsizetype characterCount(const QString& text)
{
    qsizetype count = 0;
    forEachCharacter(text, [&](QStringView) { ++count; });
    return count;
}

QString prefix(const QString& text, qsizetype count)
{
    qsizetype units = 0;
    // `units` sums the sizes of the first `count` characters. A zero or negative count leaves it
    // at 0 and gives an empty text.
    forEachCharacter(text, [&](QStringView character) { units += count-- > 0 ? character.size() : 0; });
    return text.first(units);
}

QString prefixWithinUtf8Bytes(const QString& text, qsizetype bytes)
{
    qsizetype units = 0;
    forEachCharacter(text, [&](QStringView character) {
        // Once `bytes` is negative it stays so, and a shorter character after one that did not fit
        // is not taken. With 2 bytes for "aéb", "a" leaves 1, "é" leaves -1 and "b" leaves -2, so
        // the result is "a".
        bytes -= character.toUtf8().size();
        units += bytes >= 0 ? character.size() : 0;
    });
    return text.first(units);
}

bool isLetter(QStringView character)
{
    return u_isUAlphabetic(firstCodePoint(character));
}

bool isNumber(QStringView character)
{
    // Wider than the decimal digits: "½" and "Ⅷ" have a numeric type too.
    return u_getIntPropertyValue(firstCodePoint(character), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool isWhitespace(QStringView character)
{
    return u_isUWhiteSpace(firstCodePoint(character));
}

bool isUppercase(QStringView character)
{
    return u_isUUppercase(firstCodePoint(character));
}

bool isLowercase(QStringView character)
{
    return u_isULowercase(firstCodePoint(character));
}

QString compact(const QString& text)
{
    QString result;
    result.reserve(text.size());
    // Composing comes last because lowering can itself produce a letter followed by a combining
    // mark.
    forEachCharacter(composed(lowercased(text)), [&](QStringView character) {
        if (isLetterOrNumber(character))
            result += character;
    });
    return result;
}

QStringList words(const QString& text)
{
    QStringList result;
    bool isInWord = false;
    forEachCharacter(composed(lowercased(text)), [&](QStringView character) {
        // A word begins where the flag turns from false to true. In "EQ--8" both hyphens leave it
        // false, so "8" starts the second word and no empty one arises.
        const bool wasInWord = std::exchange(isInWord, isLetterOrNumber(character));
        if (isInWord && !wasInWord)
            result.emplaceBack();
        if (isInWord)
            result.last() += character;
    });
    return result;
}

QStringList splitAtBlanks(const QString& text)
{
    return QString(text).replace(u'\t', u' ').split(u' ', Qt::SkipEmptyParts);
}

std::weak_ordering compare(const QString& a, const QString& b)
{
    // Among ASCII texts the order of units is the order of code points, and composing changes
    // nothing.
    if (isAscii(a) && isAscii(b))
        return a.compare(b) <=> 0;
    // Plain unit order would put U+1F600, stored as D83D DE00, before U+FF21. Code point order
    // puts it after.
    return toIcu(composed(a)).compareCodePointOrder(toIcu(composed(b))) <=> 0;
}

bool less(const QString& a, const QString& b)
{
    return std::is_lt(compare(a, b));
}

bool equal(const QString& a, const QString& b)
{
    return a == b || composed(a) == composed(b);
}

QStringList sorted(QStringList texts)
{
    // Only the texts that composing changes are copied. The others are compared where they lie: a copy
    // would write to each one's count of references, and those of a long list lie all over memory.
    std::vector<QString> changed;
    changed.reserve(texts.size());
    // These views point into the buffers of `texts` and `changed`, so neither may be altered until
    // the sort is done.
    std::vector<QStringView> keys;
    keys.reserve(texts.size());
    for (const QString& text : std::as_const(texts))
        keys.push_back(isAscii(text) ? QStringView(text) : QStringView(changed.emplace_back(composed(text))));

    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), qsizetype{0});
    // Being stable, the sort leaves canonically equivalent texts in the order they came in.
    std::ranges::stable_sort(order, [&](qsizetype a, qsizetype b) { return lessComposed(keys[a], keys[b]); });
    // Each index occurs once in `order`, so no text is moved from twice.
    return mapped<QStringList>(order, [&](qsizetype index) { return std::move(texts[index]); });
}

bool lessComposed(QStringView a, QStringView b)
{
    const auto units = [](QStringView text) { return reinterpret_cast<const UChar*>(text.utf16()); };
    return u_strCompare(units(a), int32_t(a.size()), units(b), int32_t(b.size()), true) < 0;
}

bool contains(const QString& text, const QString& needle)
{
    return !needle.isEmpty() && composed(text).contains(composed(needle));
}

bool containsIgnoringCase(const QString& text, const QString& needle)
{
    return !needle.isEmpty() && folded(text).contains(folded(needle));
}

QString folded(const QString& text)
{
    // Folding can change the length, as "Straße" becomes "strasse", so a position in the folded
    // text need not fit the original.
    return isAscii(text) ? text.toLower() : composed(fromIcu(toIcu(text).foldCase()));
}

QString escapedForHtml(const QString& text)
{
    // The apostrophe has to come second: `toHtmlEscaped` would turn the "&" of "&#39;" into
    // "&amp;".
    return text.toHtmlEscaped().replace(u'\'', "&#39;");
}

QString escapedForQuery(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace wexla::Text
