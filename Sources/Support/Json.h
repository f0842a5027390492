#pragma once

#include "Support/Date.h"
#include "Support/Error.h"
#include "Support/RawValue.h"
#include "Support/Text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <limits>
#include <optional>
#include <utility>

// Typed JSON. Booleans, numbers, texts, dates, enumerations with raw values, lists, sets of texts
// and maps keyed by text (`QMap`, `QHash`) have a form already. A record gains one with two members:
//
//     static Track fromJson(const JsonReader& json)
//     {
//         return {.name = json["name"].as<QString>(), .colour = json["colour"].optional<int>()};
//     }
//     void toJson(JsonWriter& json) const
//     {
//         json.set("name", name);
//         json.set("colour", colour);
//     }

namespace wexla {

class JsonError : public Error {
public:
    using Error::Error;
};

enum class JsonDates { secondsSinceReferenceDate, iso8601 };
enum class JsonLayout { compact, pretty };

/// A place in a document. Unlike `QJsonValue` it never makes up a value: a wrong type is a `JsonError`.
class JsonReader {
public:
    explicit JsonReader(QJsonValue value, JsonDates dates = JsonDates::secondsSinceReferenceDate,
                        QString key = {});

    /// The member of that name, which may be absent. This place must hold an object.
    JsonReader operator[](const QString& key) const;

    bool isMissing() const { return m_value.isUndefined(); }
    /// Missing or null.
    bool isAbsent() const { return m_value.isUndefined() || m_value.isNull(); }
    const QJsonValue& raw() const { return m_value; }

    template <class T>
    T as() const;

    template <class T>
    std::optional<T> optional() const
    {
        return isAbsent() ? std::nullopt : std::optional<T>(as<T>());
    }

    template <class T>
    T valueOr(T fallback = {}) const
    {
        return isAbsent() ? std::move(fallback) : as<T>();
    }

private:
    [[noreturn]] void failExpecting(const char* expected) const;
    const QJsonValue& require(QJsonValue::Type type, const char* expected) const;
    qint64 integer() const;
    Date date() const;

    QJsonValue m_value;
    JsonDates m_dates;
    QString m_key;
};

/// Collects the members of one object.
class JsonWriter {
public:
    explicit JsonWriter(JsonDates dates) : m_dates(dates) {}

    template <class T>
    void set(const QString& key, const T& value)
    {
        m_object.insert(key, valueOf(value, m_dates));
    }

    /// An absent value is left out.
    template <class T>
    void set(const QString& key, const std::optional<T>& value)
    {
        if (value)
            set(key, *value);
    }

    template <class T>
    static QJsonValue valueOf(const T& value, JsonDates dates);

private:
    QJsonObject m_object;
    JsonDates m_dates;
};

namespace Json {

/// Strict JSON with an object or an array at the top.
JsonReader parse(const QByteArray& bytes, JsonDates dates = JsonDates::secondsSinceReferenceDate);

/// Keys are sorted at every level.
QByteArray serialize(const QJsonValue& objectOrArray, JsonLayout layout);

template <class T>
T decode(const QByteArray& bytes, JsonDates dates = JsonDates::secondsSinceReferenceDate)
{
    return parse(bytes, dates).as<T>();
}

template <class T>
QByteArray encode(const T& value, JsonLayout layout, JsonDates dates = JsonDates::secondsSinceReferenceDate)
{
    return serialize(JsonWriter::valueOf(value, dates), layout);
}

} // namespace Json

template <class T>
T JsonReader::as() const
{
    if constexpr (requires { T::fromJson(*this); }) {
        return T::fromJson(*this);
    } else if constexpr (std::is_same_v<T, bool>) {
        return require(QJsonValue::Bool, "true or false").toBool();
    } else if constexpr (std::is_integral_v<T>) {
        const qint64 value = integer();
        if (!std::in_range<T>(value))
            failExpecting("a number within range");
        return static_cast<T>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(require(QJsonValue::Double, "a number").toDouble());
    } else if constexpr (std::is_same_v<T, QString>) {
        return require(QJsonValue::String, "a text").toString();
    } else if constexpr (std::is_same_v<T, Date>) {
        return date();
    } else if constexpr (RawRepresentable<T>) {
        if (const auto value = fromRawValue<T>(as<QString>()))
            return *value;
        failExpecting("a known name");
    } else if constexpr (std::is_same_v<T, QSet<QString>>) {
        const auto texts = as<QStringList>();
        return T(texts.begin(), texts.end());
    } else if constexpr (requires { typename T::mapped_type; }) {
        const QJsonObject object = require(QJsonValue::Object, "an object").toObject();
        T map;
        for (auto member = object.begin(); member != object.end(); ++member)
            map[member.key()] = JsonReader(*member, m_dates, m_key).as<typename T::mapped_type>();
        return map;
    } else {
        const QJsonArray array = require(QJsonValue::Array, "a list").toArray();
        T list;
        for (const QJsonValue element : array)
            list.push_back(JsonReader(element, m_dates, m_key).as<typename T::value_type>());
        return list;
    }
}

template <class T>
QJsonValue JsonWriter::valueOf(const T& value, JsonDates dates)
{
    if constexpr (requires(JsonWriter writer) { value.toJson(writer); }) {
        JsonWriter writer(dates);
        value.toJson(writer);
        return writer.m_object;
    } else if constexpr (std::is_same_v<T, Date>) {
        return dates == JsonDates::iso8601 ? QJsonValue(value.iso8601())
                                           : QJsonValue(value.secondsSinceReferenceDate);
    } else if constexpr (RawRepresentable<T>) {
        return rawValue(value);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        return static_cast<qint64>(value);
    } else if constexpr (std::is_constructible_v<QJsonValue, T>) {
        return value;
    } else if constexpr (std::is_same_v<T, QSet<QString>>) {
        return valueOf(Text::sorted(value.values()), dates);
    } else if constexpr (requires { typename T::mapped_type; }) {
        QJsonObject object;
        for (auto member = value.begin(); member != value.end(); ++member)
            object.insert(member.key(), valueOf(member.value(), dates));
        return object;
    } else {
        QJsonArray array;
        for (const auto& element : value)
            array.append(valueOf(element, dates));
        return array;
    }
}

} // namespace wexla
