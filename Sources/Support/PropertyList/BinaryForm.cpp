#include "Support/PropertyList/Forms.h"

#include <QStringDecoder>

#include <bit>

namespace wexla::PropertyListForms {
namespace {

constexpr qsizetype headerSize = 8;
constexpr qsizetype trailerSize = 32;

/// The high four bits of an object's first byte.
enum class Marker : quint8 {
    simple = 0x0,
    integer = 0x1,
    real = 0x2,
    date = 0x3,
    data = 0x4,
    ascii = 0x5,
    utf16 = 0x6,
    uid = 0x8,
    array = 0xA,
    dictionary = 0xD,
};

[[noreturn]] void fail()
{
    throw PropertyListError("The binary property list is damaged.");
}

/// Takes `count` items of `width` bytes off the front.
QByteArrayView take(QByteArrayView& bytes, quint64 count, quint64 width = 1)
{
    if (width == 0 || count > static_cast<quint64>(bytes.size()) / width)
        fail();
    const QByteArrayView taken = bytes.first(static_cast<qsizetype>(count * width));
    bytes = bytes.sliced(taken.size());
    return taken;
}

/// A wider number keeps its low 64 bits.
quint64 takeUnsigned(QByteArrayView& bytes, quint64 width)
{
    quint64 value = 0;
    for (const char byte : take(bytes, 1, width))
        value = value << 8 | static_cast<quint8>(byte);
    return value;
}

/// A count is the marker's low four bits or, when those are all set, the integer that follows.
quint64 takeCount(QByteArrayView& bytes, quint8 lowBits)
{
    return lowBits < 0xF ? lowBits : takeUnsigned(bytes, 1U << (takeUnsigned(bytes, 1) & 0xF));
}

double takeReal(QByteArrayView& bytes, quint8 lowBits)
{
    if (lowBits == 2)
        return std::bit_cast<float>(static_cast<quint32>(takeUnsigned(bytes, 4)));
    if (lowBits == 3)
        return std::bit_cast<double>(takeUnsigned(bytes, 8));
    fail();
}

class BinaryReader {
public:
    explicit BinaryReader(QByteArrayView bytes) : m_bytes(bytes), m_budget(16 * bytes.size() + 65'536)
    {
        if (bytes.size() < headerSize + trailerSize || !bytes.startsWith("bplist0"))
            fail();

        QByteArrayView trailer = bytes.last(trailerSize).sliced(6);
        m_offsetWidth = takeUnsigned(trailer, 1);
        m_referenceWidth = takeUnsigned(trailer, 1);
        const quint64 objectCount = takeUnsigned(trailer, 8);
        m_root = takeUnsigned(trailer, 8);
        QByteArrayView table = from(takeUnsigned(trailer, 8));
        m_offsets = take(table, objectCount, m_offsetWidth);
    }

    PropertyList root() { return object(m_root, 0); }

private:
    QByteArrayView from(quint64 offset) const
    {
        QByteArrayView rest = m_bytes;
        take(rest, offset);
        return rest;
    }

    /// Objects may be shared, so a small file can describe an enormous tree. Every object built
    /// and every byte copied is paid for from a budget that follows the file's size.
    void spend(qsizetype cost)
    {
        m_budget -= cost;
        if (m_budget < 0)
            fail();
    }

    QByteArrayView payload(QByteArrayView& bytes, quint8 lowBits, quint64 width)
    {
        const quint64 count = takeCount(bytes, lowBits);
        const QByteArrayView taken = take(bytes, count, width);
        spend(taken.size());
        return taken;
    }

    PropertyList::Array objects(QByteArrayView references, int depth)
    {
        PropertyList::Array array;
        while (!references.isEmpty())
            array.push_back(object(takeUnsigned(references, m_referenceWidth), depth + 1));
        return array;
    }

    /// All the keys come first, then all the values.
    PropertyList::Dictionary dictionary(QByteArrayView references, int depth)
    {
        PropertyList::Array members = objects(references, depth);
        const std::size_t count = members.size() / 2;

        PropertyList::Dictionary result;
        for (std::size_t index = 0; index < count; ++index) {
            const auto* const key = members[index].get<QString>();
            if (!key)
                fail();
            result.insert_or_assign(*key, std::move(members[count + index]));
        }
        return result;
    }

    PropertyList object(quint64 index, int depth)
    {
        if (depth > depthLimit || ++m_objectCount > objectLimit)
            fail();
        spend(8);

        QByteArrayView offsets = m_offsets;
        take(offsets, index, m_offsetWidth);
        QByteArrayView bytes = from(takeUnsigned(offsets, m_offsetWidth));
        const auto first = static_cast<quint8>(takeUnsigned(bytes, 1));
        const quint8 lowBits = first & 0xF;

        switch (static_cast<Marker>(first >> 4)) {
        case Marker::simple:
            if (lowBits != 0x8 && lowBits != 0x9)
                fail();
            return lowBits == 0x9;
        case Marker::integer:
            if (lowBits > 4)
                fail();
            return static_cast<qint64>(takeUnsigned(bytes, 1U << lowBits));
        case Marker::uid:
            return static_cast<qint64>(takeUnsigned(bytes, lowBits + 1U));
        case Marker::real:
            return takeReal(bytes, lowBits);
        case Marker::date:
            return Date{takeReal(bytes, lowBits)};
        case Marker::data:
            return payload(bytes, lowBits, 1).toByteArray();
        case Marker::ascii:
            return QString::fromLatin1(payload(bytes, lowBits, 1));
        case Marker::utf16:
            return QString(QStringDecoder(QStringDecoder::Utf16BE).decode(payload(bytes, lowBits, 2)));
        case Marker::array:
            return objects(payload(bytes, lowBits, m_referenceWidth), depth);
        case Marker::dictionary:
            return dictionary(payload(bytes, lowBits, 2 * m_referenceWidth), depth);
        }
        fail();
    }

    QByteArrayView m_bytes;
    QByteArrayView m_offsets;
    quint64 m_offsetWidth = 0;
    quint64 m_referenceWidth = 0;
    quint64 m_root = 0;
    qsizetype m_budget;
    int m_objectCount = 0;
};

} // namespace

PropertyList readBinary(QByteArrayView bytes)
{
    return BinaryReader(bytes).root();
}

} // namespace wexla::PropertyListForms
