#pragma once

#include <QByteArray>
#include <QLatin1StringView>

#include <functional>
#include <vector>

/// Keeps long texts out of the JSON parser and writer, which would hold each of them several times
/// over: as the document's bytes, in the parsed value and as a `QString` of twice the size. The texts
/// of the members with one name are taken out of a document before it is parsed, or written into one
/// after it is serialized; in the rest of the document each of them stands as a placeholder, the
/// decimal number of its place in a list. The rules of the document are the parser's all the same.
namespace wexla::JsonSplice {

/// A document whose texts have been taken out.
struct LiftedDocument {
    /// The document with each text replaced by its placeholder.
    QByteArray skeleton;
    /// Each text as the parser would give it, in UTF-8. A text without escapes is a view of the
    /// document, which must outlive it.
    std::vector<QByteArray> texts;

    /// The text that the placeholder stands for. Throws `JsonError` for anything else.
    const QByteArray& text(const QString& placeholder) const;
};

/// Takes out the text values of all members named `key`, at any depth. Throws `JsonError` for a text
/// that the parser would refuse; what the skeleton holds is the parser's business.
LiftedDocument lift(const QByteArray& document, QLatin1StringView key);

/// The placeholder of the text at that place in the list.
QString placeholder(std::size_t index);

using Sink = std::function<void(QByteArrayView)>;
/// Writes out one text for `write` to hand to the sink.
using TextWriter = std::function<void(std::size_t index, const Sink& sink)>;

/// Hands a serialized skeleton to `sink` a piece at a time, with each placeholder of a member named
/// `key` replaced by what `write` gives for it. The texts must need no escapes.
void writeSpliced(QByteArrayView skeleton, QLatin1StringView key, const TextWriter& write, const Sink& sink);

/// The size that `writeSpliced` gives, where each text has the size that `sizeOf` says.
qsizetype splicedSize(QByteArrayView skeleton, QLatin1StringView key,
                      const std::function<qsizetype(std::size_t index)>& sizeOf);

} // namespace wexla::JsonSplice
