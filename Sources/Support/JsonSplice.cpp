#include "Support/JsonSplice.h"

#include "Support/Json.h"

#include <QJsonDocument>

#include <array>
#include <string_view>

namespace wexla::JsonSplice {
namespace {

/// Between the quotes of a text, escapes and all.
struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
};

bool isSpace(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

/// Where the text that opens at `begin`, just past its quote, closes; the size if it never does. A
/// quote closes it unless an odd run of backslashes, each escaping the next, stands before it.
qsizetype closingQuote(QByteArrayView document, qsizetype begin)
{
    qsizetype at = begin;
    while (true) {
        const qsizetype quote = document.indexOf('"', at);
        if (quote < 0)
            return document.size();
        qsizetype backslashes = 0;
        while (quote - backslashes > begin && document[quote - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return quote;
        at = quote + 1;
    }
}

/// A text as the parser gives it; nothing if it refuses the text.
std::optional<QString> parsedText(QByteArrayView literal)
{
    const QByteArray array = "[\"" + literal.toByteArray() + "\"]";
    QJsonParseError failure{};
    const QJsonDocument document = QJsonDocument::fromJson(array, &failure);
    if (failure.error != QJsonParseError::NoError)
        return std::nullopt;
    return document.array().at(0).toString();
}

bool isKey(QByteArrayView literal, QLatin1StringView key)
{
    if (literal == QByteArrayView(key.data(), key.size()))
        return true;
    return literal.contains('\\') && parsedText(literal) == key;
}

/// The texts of the members named `key`, in the order of the document. A document that no parser
/// would take may give any spans, as long as they lie within it.
std::vector<Span> memberTexts(QByteArrayView document, QLatin1StringView key)
{
    std::vector<Span> spans;
    const auto skipSpace = [&](qsizetype at) {
        while (at < document.size() && isSpace(document[at]))
            ++at;
        return at;
    };
    qsizetype at = 0;
    while ((at = document.indexOf('"', at)) >= 0) {
        const qsizetype end = closingQuote(document, at + 1);
        const QByteArrayView literal = document.sliced(at + 1, end - at - 1);
        at = skipSpace(end + 1);
        if (at < document.size() && document[at] == ':' && isKey(literal, key)) {
            at = skipSpace(at + 1);
            if (at < document.size() && document[at] == '"') {
                const qsizetype valueEnd = closingQuote(document, at + 1);
                spans.push_back({at + 1, valueEnd});
                at = valueEnd + 1;
            }
        }
    }
    return spans;
}

/// Base64 and the like, which mean what they say.
bool isPlain(QByteArrayView literal)
{
    static constexpr auto plain = [] {
        std::array<bool, 256> table{};
        for (const char byte :
             std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="))
            table[static_cast<unsigned char>(byte)] = true;
        return table;
    }();
    return std::ranges::all_of(literal, [](char byte) { return plain[static_cast<unsigned char>(byte)]; });
}

QByteArray textOf(const QByteArray& document, const Span& span)
{
    const QByteArrayView literal = QByteArrayView(document).sliced(span.begin, span.end - span.begin);
    if (isPlain(literal))
        return QByteArray::fromRawData(literal.data(), literal.size());
    if (const auto parsed = parsedText(literal))
        return parsed->toUtf8();
    throw JsonError("The data is not valid JSON (a text is malformed).");
}

std::size_t indexOf(QByteArrayView placeholder)
{
    bool isNumber = false;
    const qulonglong index =
        QByteArray::fromRawData(placeholder.data(), placeholder.size()).toULongLong(&isNumber);
    if (!isNumber)
        throw JsonError("The data is not valid JSON (a placeholder is malformed).");
    return index;
}

} // namespace

const QByteArray& LiftedDocument::text(const QString& placeholder) const
{
    const std::size_t index = indexOf(placeholder.toLatin1());
    if (placeholder != JsonSplice::placeholder(index) || index >= texts.size())
        throw JsonError("The data is not valid JSON (a placeholder is malformed).");
    return texts[index];
}

LiftedDocument lift(const QByteArray& document, QLatin1StringView key)
{
    LiftedDocument lifted;
    qsizetype copied = 0;
    for (const Span& span : memberTexts(document, key)) {
        lifted.skeleton += QByteArrayView(document).sliced(copied, span.begin - copied);
        lifted.skeleton += placeholder(lifted.texts.size()).toLatin1();
        lifted.texts.push_back(textOf(document, span));
        copied = span.end;
    }
    lifted.skeleton += QByteArrayView(document).sliced(copied);
    return lifted;
}

QString placeholder(std::size_t index)
{
    return QString::number(index);
}

void writeSpliced(QByteArrayView skeleton, QLatin1StringView key, const TextWriter& write, const Sink& sink)
{
    qsizetype copied = 0;
    for (const Span& span : memberTexts(skeleton, key)) {
        sink(skeleton.sliced(copied, span.begin - copied));
        write(indexOf(skeleton.sliced(span.begin, span.end - span.begin)), sink);
        copied = span.end;
    }
    sink(skeleton.sliced(copied));
}

qsizetype splicedSize(QByteArrayView skeleton, QLatin1StringView key,
                      const std::function<qsizetype(std::size_t index)>& sizeOf)
{
    qsizetype size = skeleton.size();
    for (const Span& span : memberTexts(skeleton, key))
        size += sizeOf(indexOf(skeleton.sliced(span.begin, span.end - span.begin))) - (span.end - span.begin);
    return size;
}

} // namespace wexla::JsonSplice
