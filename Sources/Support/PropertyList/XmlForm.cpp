/*
 * Reads and writes the XML form of a property list, walking the tree by recursion both ways.
 * `readXml` skips to the root element and calls `readValue`, which leaves containers to
 * `readDictionary` and `readArray` and other elements to `scalar`. They share one reader, whose
 * position is the state of the parse, and one `Budget`. `writeXml` lets `writeValue` visit the
 * list in the same shape. `requireFewAttributes` needs no reader: it scans the raw text.
 */
#include "Support/Collections.h"
#include "Support/PropertyList/Forms.h"

#include <QLocale>
#include <QXmlStreamWriter>

#include <algorithm>
#include <limits>

namespace wexla::PropertyListForms {
namespace {

[[noreturn]] void fail(const QXmlStreamReader& xml, const QString& reason)
{
    // The reader's own error takes precedence, since it explains why an expected element was not
    // found.
    throw PropertyListError("Line " + QString::number(xml.lineNumber()) + ": "
                            + (xml.hasError() ? xml.errorString() : reason));
}

/// The objects read so far, of which a hostile list could have millions.
struct Budget {
    int objects = 0;
};

PropertyList readValue(QXmlStreamReader& xml, int depth, Budget& budget);

PropertyList::Array readArray(QXmlStreamReader& xml, int depth, Budget& budget)
{
    PropertyList::Array array;
    // `readNextStartElement` is false at the closing tag but also after an error, so a truncated
    // array ends this loop quietly. `readXml` reports the error afterwards.
    while (xml.readNextStartElement())
        array.push_back(readValue(xml, depth + 1, budget));
    return array;
}

PropertyList::Dictionary readDictionary(QXmlStreamReader& xml, int depth, Budget& budget)
{
    PropertyList::Dictionary dictionary;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"key")
            fail(xml, "A dictionary entry has no key.");
        QString key = xml.readElementText();
        if (!xml.readNextStartElement())
            fail(xml, "A key has no value.");
        // Of two entries with the same key, the later one stays.
        dictionary.insert_or_assign(std::move(key), readValue(xml, depth + 1, budget));
    }
    return dictionary;
}

// Gives nothing for an unknown tag, or for a number or date that does not parse. An integer with
// an "x" is read in base 16, which allows the prefix: "0x1F" gives 31.
std::optional<PropertyList> scalar(QStringView tag, const QString& text)
{
    bool isValid = true;
    std::optional<PropertyList> value;
    if (tag == u"string")
        value = text;
    else if (tag == u"true" || tag == u"false")
        value = tag == u"true";
    else if (tag == u"integer")
        value = text.toLongLong(&isValid, text.contains(u'x', Qt::CaseInsensitive) ? 16 : 10);
    else if (tag == u"real")
        value = text.toDouble(&isValid);
    else if (tag == u"data")
        value = QByteArray::fromBase64(text.toLatin1());
    else if (const auto date = Date::fromIso8601(text.trimmed()); date && tag == u"date")
        value = *date;
    return isValid ? value : std::nullopt;
}

PropertyList readValue(QXmlStreamReader& xml, int depth, Budget& budget)
{
    // The root has depth 0 and each container adds one. The limit bounds the recursion, and with
    // it the use of the stack.
    if (depth > depthLimit)
        fail(xml, "The list is nested too deeply.");
    if (++budget.objects > objectLimit)
        fail(xml, "The list holds too many objects.");
    if (xml.name() == u"dict")
        return readDictionary(xml, depth, budget);
    if (xml.name() == u"array")
        return readArray(xml, depth, budget);

    // The name is a view into the reader, which `readElementText` moves on, so the tag has to be
    // copied first.
    const QString tag = xml.name().toString();
    if (auto value = scalar(tag, xml.readElementText()))
        return std::move(*value);
    fail(xml, "The element <" + tag + "> is not a valid value.");
}

void skipToRootElement(QXmlStreamReader& xml)
{
    // No property list declares entities, and a few of them can expand to gigabytes. The document type
    // may use them before they can be seen here. The limit is on the text that they add, which a long
    // name makes negative, so only the lowest one stops them all.
    xml.setEntityExpansionLimit(std::numeric_limits<int>::min());
    while (xml.readNext() != QXmlStreamReader::StartElement) {
        // `atEnd` is also true after an error, so a document without any element cannot keep this
        // loop running.
        if (xml.atEnd() || !xml.entityDeclarations().isEmpty())
            fail(xml, "The document is not a property list.");
    }
}

/// XML cannot carry most control characters, and turns a literal carriage return into a line feed.
void writeText(QXmlStreamWriter& xml, const char* tag, const QString& text)
{
    xml.writeStartElement(tag);
    // The text "a\rb" becomes two pieces with a reference between them, "a&#13;b", which a reader
    // turns back into the carriage return.
    const QStringList lines = text.split(u'\r');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (index > 0)
            xml.writeEntityReference("#13");
        xml.writeCharacters(lines[index]);
    }
    xml.writeEndElement();
}

void writeValue(QXmlStreamWriter& xml, const PropertyList& list)
{
    const Overloaded write{
        [&](bool flag) { xml.writeEmptyElement(flag ? "true" : "false"); },
        [&](qint64 number) { writeText(xml, "integer", QString::number(number)); },
        [&](double number) {
            // The fewest digits that read back as the same double: 0.1 is written as "0.1".
            writeText(xml, "real", QString::number(number, 'g', QLocale::FloatingPointShortest));
        },
        [&](const QString& text) { writeText(xml, "string", text); },
        [&](const QByteArray& bytes) { writeText(xml, "data", bytes.toBase64()); },
        [&](Date date) { writeText(xml, "date", date.iso8601()); },
        [&](const PropertyList::Array& array) {
            xml.writeStartElement("array");
            for (const PropertyList& element : array)
                writeValue(xml, element);
            xml.writeEndElement();
        },
        [&](const PropertyList::Dictionary& dictionary) {
            xml.writeStartElement("dict");
            for (const auto& [key, value] : dictionary) {
                writeText(xml, "key", key);
                writeValue(xml, value);
            }
            xml.writeEndElement();
        },
    };
    std::visit(write, list.value());
}

} // namespace

void requireFewAttributes(QStringView xml)
{
    constexpr qsizetype quoteLimit = 1000;
    const auto isQuote = [](QChar unit) { return unit == u'"' || unit == u'\''; };

    // An attribute's value can hold ">" but not "<", so a tag ends before the next "<".
    qsizetype quotes = 0;
    // Each piece starts just after a "<". In "string>it's" no quote comes before the ">", so the
    // apostrophe is text and counts nothing. In "a b="x>y" c="z">" one does, and the whole piece
    // is counted, giving 4, because the first ">" may lie inside a value.
    for (const QStringView piece : xml.tokenize(u'<')) {
        const bool isProse = piece.startsWith(u"!--") || piece.startsWith(u"![CDATA[");
        if (!isProse && std::ranges::any_of(piece.left(piece.indexOf(u'>')), isQuote))
            quotes += std::ranges::count_if(piece, isQuote);
    }
    if (quotes > quoteLimit)
        throw PropertyListError("The document has too many attributes to be a property list.");
}

PropertyList readXml(QXmlStreamReader& xml)
{
    skipToRootElement(xml);
    // A root other than "plist" is taken as the value itself.
    if (xml.name() == u"plist" && !xml.readNextStartElement())
        fail(xml, "The property list is empty.");

    Budget budget;
    PropertyList list = readValue(xml, 0, budget);
    // Reader errors do not throw, and the loops above treat them as the end of a container, so a
    // partial list could reach this point.
    if (xml.hasError())
        fail(xml, {});
    return list;
}

QByteArray writeXml(const PropertyList& list)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("plist");
    xml.writeAttribute("version", "1.0");
    writeValue(xml, list);
    // This also closes the "plist" element, which is still open.
    xml.writeEndDocument();
    if (xml.hasError())
        throw PropertyListError("A text holds a character that XML cannot carry.");
    return bytes;
}

} // namespace wexla::PropertyListForms
