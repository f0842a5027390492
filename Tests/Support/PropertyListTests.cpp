/*
 * Feeds the property list parser its three forms, XML, binary and the old quoted text, and checks
 * that values keep their types through XML. Parsing detects the form from the bytes alone, as no
 * caller names it. The later tests hand it small inputs that describe huge or endless lists, and
 * large ones with too many objects; each has to end in a PropertyListError instead of filling
 * memory. binaryList wraps encoded objects into a whole binary list, and an object refers to
 * another by its index there.
 */
#include "Helpers/PropertyLists.h"
#include "Helpers/Testing.h"
#include "Support/PropertyList.h"

#include <QStringEncoder>

namespace wexla::test {
namespace {

using Array = PropertyList::Array;
using Dictionary = PropertyList::Dictionary;

TEST(PropertyList, XmlKeepsEveryValueAndItsExactType)
{
    // The values are those that a careless writer would change: 1.0 must not become the integer 1,
    // XML parsers turn a raw "\r\n" into "\n", and a text of one space is easily dropped as
    // layout.
    const PropertyList list = Dictionary{
        {"true", true},
        {"one", 1},
        {"whole real", 1.0},
        {"text", " <a&b>\r\n"},
        {"blank", " "},
        {"quotes", QString(5000, u'\'')},
        {"data", QByteArray("\0\1", 2)},
        {"date", Date{86'400}},
        {"empty", Array()},
        {"single", QStringList{"x"}},
    };
    EXPECT_EQ(PropertyList::parse(list.toXml()), list);
    // The two convert into each other in C++ but are different values in a list.
    EXPECT_NE(PropertyList(true), PropertyList(1));
}

TEST(PropertyList, ReadsTheBinaryForm)
{
    // Written by Python's plistlib.
    const auto bytes = QByteArray::fromHex(
        "62706c6973743030d301020304050a5f101a61206b6579206f66206d6f7265207468616e206669667465656e54"
        "6c697374546e616d651200010000a4060708090913fffffffffffffffe233fe000000000000041016500470072"
        "00f600df0065080f2c31363b40414a53550000000000000101000000000000000b000000000000000000000000"
        "00000060");
    const PropertyList expected = Dictionary{
        {"name", "Größe"},
        {"list", Array{true, -2, 0.5, QByteArray("\1")}},
        {"a key of more than fifteen", 65536},
    };
    EXPECT_EQ(PropertyList::parse(bytes), expected);

    // The binary form keeps the table of its objects' positions and the trailer that leads to it
    // at the end, so a list cut anywhere has lost them. The cuts start at six bytes because
    // "bplist", which marks the form, is that long.
    for (qsizetype size = 6; size < bytes.size(); ++size)
        EXPECT_THROW(PropertyList::parse(bytes.first(size)), PropertyListError) << size;
}

TEST(PropertyList, ReadsTextsInUtf8AndUtf16WithAByteOrderMark)
{
    const PropertyList expected = Dictionary{{"k\"ey", "é\n残"}};
    // The first is the old text form, with a comment, an escaped quote and a \U escape; the second
    // is XML with the same content.
    const QStringList documents{
        "/* note */ \"k\\\"ey\" = \"\\U00E9\\n残\"; // end",
        "<?xml version=\"1.0\"?><plist><dict><key>k\"ey</key><string>é\n残</string></dict></plist>",
    };
    for (const QString& document : documents) {
        for (const auto encoding : {QStringEncoder::Utf8, QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
            // The mark at the start is what tells the encodings apart, as neither document
            // declares one.
            const QByteArray bytes =
                QStringEncoder(encoding, QStringEncoder::Flag::WriteBom).encode(document);
            EXPECT_EQ(PropertyList::parse(bytes), expected) << document << ' ' << encoding;
        }
    }
}

TEST(PropertyList, RefusesHostileListsWithoutExpandingThem)
{
    // Each array holds the next one twice: 60 objects that describe 2^60.
    QByteArrayList doubling;
    // The array at index 0 refers twice to index 1, that one twice to index 2, and so on up to the
    // single value at index 60.
    for (char next = 1; next <= 60; ++next)
        doubling.append(QByteArray("\xA2") + next + next);
    doubling.append("\x09");

    // The same with entities that come to nothing, and so stay below any limit on their length.
    QString entities = R"(<!ENTITY e0 "">)";
    // The first round gives e1 as "&e0;&e0;", so e60 would take 2^60 expansions to arrive at
    // nothing.
    for (int next = 1; next <= 60; ++next)
        entities += QString(R"(<!ENTITY e%1 "&e%2;&e%2;">)").arg(next).arg(next - 1);
    // The default of an attribute pulls the entities in although the plist element does not
    // mention them.
    entities += QString(R"(<!ENTITY %1 "&e60;"><!ATTLIST plist a CDATA "&%1;">)").arg(QString(2000, u'e'));

    QByteArray attributes;
    // Each value holds a '>' in quotes, which does not end the tag.
    for (int number = 0; number < 100'000; ++number)
        attributes += " a" + QByteArray::number(number) + "='>'";

    // Among the rest are an array that contains itself, data that claims the greatest signed
    // 64-bit length, and 100,000 arrays nested without an end, which would exhaust the stack of a
    // recursive parser.
    const QByteArrayList hostile{
        "<plist" + attributes + "><true/></plist>",
        binaryList(doubling),
        "<!DOCTYPE plist [" + entities.toUtf8() + "]><plist><true/></plist>",
        binaryList({QByteArray("\xA1\x00", 2)}),
        binaryList({"\x4F\x13\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF"}),
        "<plist>" + QByteArray("<array>").repeated(100'000),
        R"(<!DOCTYPE plist [<!ENTITY a "b">]><plist><string>&a;</string></plist>)",
        "<plist><dict><key>cut</key><string>off",
        R"("key" = "unterminated)",
    };
    // Sharing an object is allowed in itself; only what it multiplies to is refused.
    EXPECT_NO_THROW(PropertyList::parse(binaryList({"\xA2\x01\x01", "\x09"})));
    for (const QByteArray& bytes : hostile)
        EXPECT_THROW(PropertyList::parse(bytes), PropertyListError) << bytes.left(60).toStdString();
}

TEST(PropertyList, PaddingDoesNotBuyAListMillionsOfObjects)
{
    QByteArrayList objects;
    // Twenty levels of doubling come to 2^21 - 1 = 2,097,151 values from 21 objects. The two
    // million zero bytes make the file large, so a limit in proportion to its size would let them
    // through.
    for (char next = 1; next <= 20; ++next)
        objects.append(QByteArray("\xA2") + next + next);
    objects.append('\x09' + QByteArray(2'000'000, '\0'));

    EXPECT_THROW(PropertyList::parse(binaryList(objects)), PropertyListError);

    // Seven bytes an object, so a file of a few megabytes would otherwise fill hundreds of them.
    const QByteArray trues = QByteArray("<true/>").repeated(600'000);
    EXPECT_THROW(PropertyList::parse("<plist><array>" + trues + "</array></plist>"), PropertyListError);
    QByteArray entries;
    // The same for the text form: entries such as "0=a;" with 600,000 different keys.
    for (int number = 0; number < 600'000; ++number)
        entries += QByteArray::number(number) + "=a;";
    EXPECT_THROW(PropertyList::parse(entries), PropertyListError);
}

} // namespace
} // namespace wexla::test
