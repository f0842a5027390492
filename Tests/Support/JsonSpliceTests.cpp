/*
 * Checks both directions of keeping long texts out of the JSON parser. Lifting takes the texts
 * under one key out of a document and leaves a skeleton with placeholders; splicing streams a
 * skeleton out with the texts back in their places. The first is judged against the plain parser,
 * which must give the same value or fail on the same documents. The second is judged by parsing
 * what was written and by the size foretold for it.
 */
#include "Helpers/Testing.h"
#include "Support/Json.h"
#include "Support/JsonSplice.h"

#include <QJsonDocument>

namespace wexla::test {
namespace {

constexpr QLatin1StringView key("data");

/// The document as the parser reads it after its texts were lifted, each put back in its place.
QJsonValue throughSkeleton(const QByteArray& document)
{
    const JsonSplice::LiftedDocument lifted = JsonSplice::lift(document, key);
    // A std::function, because the lambda calls itself for nested arrays and objects.
    const std::function<QJsonValue(QJsonValue)> restored = [&](QJsonValue value) -> QJsonValue {
        if (value.isArray()) {
            QJsonArray array;
            for (const QJsonValue element : value.toArray())
                array.append(restored(element));
            return array;
        }
        if (!value.isObject())
            return value;
        QJsonObject object = value.toObject();
        for (const QString& name : object.keys()) {
            // Only a string under the key can be a placeholder. A number or null there passes
            // through unchanged, as does a string under another name.
            object[name] = name == key && object[name].isString()
                               ? QString::fromUtf8(lifted.text(object[name].toString()))
                               : restored(object[name]);
        }
        return object;
    };
    return restored(Json::parse(lifted.skeleton).raw());
}

// Empty when the parser refuses the document, so that refusals can be compared like values.
std::optional<QJsonValue> parsed(const QByteArray& document)
{
    return attempt([&] { return Json::parse(document).raw(); });
}

TEST(JsonSplice, ALiftedDocumentReadsAsTheWholeOne)
{
    // These vary what a scanner of raw bytes could mistake: the key inside another text, the key
    // spelled with an escape, the key as a mere array element, a repeated key, escapes and line
    // breaks in the value, a text without an end, and bytes that are not UTF-8.
    const QByteArray documents[] = {
        R"({"data": "QUJD", "other": "x"})",
        R"({"data" :"", "list": [{"data": "AP8="}, {"data": 7}, {"data": null}], "n": {"data": "ZA=="}})",
        R"({"note": "\"data\": \"AAAA\"", "data": "QQ=="})",
        R"({"d\u0061ta": "QUJD", "da\\ta": "QUJD"})",
        R"({"data": "\u0051U\/JD", "x": "data"})",
        R"(["data", "data": "QUJD"])",
        "{\"data\": \"QU\nJD\"}",
        R"({"data": "QU\qJD"})",
        R"({"data": "QUJD)",
        R"({"data": "QUJD", "data": "REVG"})",
        "{\"data\": \"caf\xc3\xa9\", \"bad\": \"\xff\"}",
        "{\"data\": \"\xff\"}",
    };
    for (const QByteArray& document : documents) {
        const std::optional<QJsonValue> whole = parsed(document);
        const std::optional<QJsonValue> lifted = attempt([&] { return throughSkeleton(document); });
        // Two empty results agree as well, so a malformed document passes only if lifting it or
        // parsing its skeleton fails too.
        EXPECT_EQ(lifted, whole) << document.toStdString();
    }
}

TEST(JsonSplice, ASplicedDocumentHoldsEachTextInItsPlace)
{
    // "data2" begins like the key, and the note below contains what looks like a key with a
    // placeholder. Both have to come through untouched.
    QJsonObject inner{{"data", JsonSplice::placeholder(1)}, {"data2", "0"}};
    const QByteArray skeleton = Json::serialize(
        QJsonObject{{"data", JsonSplice::placeholder(0)}, {"inner", inner}, {"note", R"("data":"1")"}},
        JsonLayout::pretty);
    const QByteArrayList texts{"first", "second text"};

    QByteArray spliced;
    // The first callback supplies the text for an index, the second collects the output piece by
    // piece.
    JsonSplice::writeSpliced(
        skeleton, key, [&](std::size_t index, const JsonSplice::Sink& sink) { sink(texts.at(index)); },
        [&](QByteArrayView piece) { spliced += piece; });
    // The size comes from the lengths alone, without the texts being written, and has to match to
    // the byte.
    EXPECT_EQ(spliced.size(), JsonSplice::splicedSize(
                                  skeleton, key, [&](std::size_t index) { return texts.at(index).size(); }));

    inner["data"] = "second text";
    EXPECT_EQ(Json::parse(spliced).raw(),
              QJsonObject({{"data", "first"}, {"inner", inner}, {"note", R"("data":"1")"}}));
}

} // namespace
} // namespace wexla::test
