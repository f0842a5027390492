/*
 * Reads JSON through typed places and writes it back as bytes. `parse` wraps the top value in a
 * `JsonReader`, and each `[]` yields another that carries the date format and its own key for
 * error messages. Type checks happen when a value is read, not when it is looked up.
 */
#include "Support/Json.h"

#include <QJsonDocument>

namespace wexla {

JsonReader::JsonReader(QJsonValue value, JsonDates dates, QString key)
    : m_value(std::move(value)), m_dates(dates), m_key(std::move(key))
{}

JsonReader JsonReader::operator[](const QString& key) const
{
    // An absent member gives a reader without a value and no error yet, so `optional` and
    // `valueOr` can accept it.
    return JsonReader(require(QJsonValue::Object, "an object")[key], m_dates, key);
}

// The message names the key and never the value, which may be a secret.
void JsonReader::failExpecting(const char* expected) const
{
    const QString place = m_key.isEmpty() ? QString("The document") : "The value of \"" + m_key + '"';
    throw JsonError(place + (isAbsent() ? QString(" is missing.") : QString(" is not ") + expected + '.'));
}

const QJsonValue& JsonReader::require(QJsonValue::Type type, const char* expected) const
{
    if (m_value.type() != type)
        failExpecting(expected);
    return m_value;
}

qint64 JsonReader::integer() const
{
    // `toInteger` answers with its argument when the number has a fraction or does not fit.
    if (m_value.toInteger(0) != m_value.toInteger(1))
        failExpecting("a whole number");
    return m_value.toInteger();
}

Date JsonReader::date() const
{
    if (m_dates == JsonDates::secondsSinceReferenceDate)
        return {as<double>()};
    if (const auto parsed = Date::fromIso8601(as<QString>()))
        return *parsed;
    failExpecting("an ISO 8601 date");
}

JsonReader Json::parse(const QByteArray& bytes, JsonDates dates)
{
    QJsonParseError failure{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &failure);
    // Checked before the document is used, since a failed parse leaves an empty one that would
    // pass for an empty object.
    if (failure.error != QJsonParseError::NoError)
        throw JsonError("The data is not valid JSON (" + failure.errorString() + ").");
    return JsonReader(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()),
                      dates);
}

QByteArray Json::serialize(const QJsonValue& objectOrArray, JsonLayout layout)
{
    // The value must be an object or an array; `toObject` turns anything else into an empty
    // object.
    const QJsonDocument document = objectOrArray.isArray() ? QJsonDocument(objectOrArray.toArray())
                                                           : QJsonDocument(objectOrArray.toObject());
    return document.toJson(layout == JsonLayout::pretty ? QJsonDocument::Indented : QJsonDocument::Compact);
}

} // namespace wexla
