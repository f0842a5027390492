#pragma once

#include "Support/Date.h"
#include "Support/Error.h"

#include <QByteArray>
#include <QStringList>

#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace wexla {

class PropertyListError : public Error {
public:
    using Error::Error;
};

/// A property-list value. Its type is exact: `true` is neither equal to 1 nor readable as a number.
class PropertyList {
public:
    using Array = std::vector<PropertyList>;
    using Dictionary = std::map<QString, PropertyList>;
    using Value = std::variant<bool, qint64, double, QString, QByteArray, Date, Array, Dictionary>;

    template <class T>
    requires std::is_constructible_v<Value, T> PropertyList(T value) : m_value(std::move(value)) {}
    PropertyList(const char* text) : m_value(QString::fromUtf8(text)) {}
    PropertyList(const QStringList& texts) : m_value(Array(texts.begin(), texts.end())) {}

    /// Reads the XML form, the binary form, or a string table (`"key" = "value";`), in UTF-8 or
    /// UTF-16. Work and memory are bounded by the input's size. Throws a `PropertyListError`.
    static PropertyList parse(const QByteArray& bytes);

    /// Nothing unless the path leads to a readable file that holds a dictionary.
    static std::optional<PropertyList> dictionaryAt(const QString& path);

    QByteArray toXml() const;

    const Value& value() const { return m_value; }
    /// "Boolean", "array" and so on, for messages.
    QString typeName() const;

    /// The value if it has that type, or null.
    template <class T>
    const T* get() const
    {
        return std::get_if<T>(&m_value);
    }

    /// The member of that name if this is a dictionary and has one, or null.
    const PropertyList* find(const QString& key) const;

    /// The member of that name if there is one and it has that type.
    template <class T>
    std::optional<T> member(const QString& key) const
    {
        const PropertyList* const found = find(key);
        return found && found->get<T>() ? std::optional(*found->get<T>()) : std::nullopt;
    }

    /// The elements if this is an array of texts only.
    std::optional<QStringList> texts() const;

    bool operator==(const PropertyList& other) const;

private:
    Value m_value;
};

} // namespace wexla
