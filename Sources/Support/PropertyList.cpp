#include "Support/PropertyList.h"

#include "Support/Files.h"
#include "Support/PropertyList/Forms.h"
#include "Support/Text.h"

#include <QStringDecoder>

namespace wexla {
namespace {

constexpr qint64 fileSizeLimit = 16 * Files::mebibyte;

/// UTF-8, unless a byte-order mark says otherwise.
QString decodeText(const QByteArray& bytes)
{
    const auto encoding = QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8);
    return QStringDecoder(encoding).decode(bytes);
}

} // namespace

PropertyList PropertyList::parse(const QByteArray& bytes)
{
    if (bytes.startsWith("bplist"))
        return PropertyListForms::readBinary(bytes);

    const QString text = Text::trimmed(decodeText(bytes));
    if (!text.startsWith(u'<'))
        return PropertyListForms::readStringTable(text);
    PropertyListForms::requireFewAttributes(text);

    // An XML document that starts at once may declare an encoding of its own.
    QXmlStreamReader xml;
    if (bytes.startsWith("<?xml"))
        xml.addData(bytes);
    else
        xml.addData(text);
    return PropertyListForms::readXml(xml);
}

std::optional<PropertyList> PropertyList::dictionaryAt(const QString& path)
{
    auto list = attempt([&] { return parse(Files::read(path, fileSizeLimit)); });
    return list && list->get<Dictionary>() ? std::move(list) : std::nullopt;
}

QByteArray PropertyList::toXml() const
{
    return PropertyListForms::writeXml(*this);
}

QString PropertyList::typeName() const
{
    constexpr std::array<const char*, std::variant_size_v<Value>> names{
        "Boolean", "integer", "real", "string", "data", "date", "array", "dictionary"};
    return names[m_value.index()];
}

const PropertyList* PropertyList::find(const QString& key) const
{
    const auto* const dictionary = get<Dictionary>();
    if (!dictionary)
        return nullptr;
    const auto found = dictionary->find(key);
    return found == dictionary->end() ? nullptr : &found->second;
}

std::optional<QStringList> PropertyList::texts() const
{
    if (!get<Array>())
        return std::nullopt;

    QStringList result;
    for (const PropertyList& element : *get<Array>()) {
        if (!element.get<QString>())
            return std::nullopt;
        result.append(*element.get<QString>());
    }
    return result;
}

// Clang 16 crashes on a defaulted comparison that calls itself.
bool PropertyList::operator==(const PropertyList& other) const
{
    return m_value == other.m_value;
}

} // namespace wexla
