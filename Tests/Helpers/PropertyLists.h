#pragma once

#include <QByteArrayList>
#include <QDataStream>
#include <QIODevice>

namespace wexla::test {

/// A binary list of these objects with one-byte references; the first is the root.
inline QByteArray binaryList(const QByteArrayList& objects)
{
    QByteArray bytes = "bplist00";
    QByteArray offsets;
    QDataStream table(&offsets, QIODevice::WriteOnly);
    for (const QByteArray& object : objects) {
        table << static_cast<quint16>(bytes.size());
        bytes += object;
    }
    table << quint32{0} << quint16{0} << quint8{2} << quint8{1} << qint64{objects.size()} << qint64{0}
          << qint64{bytes.size()};
    return bytes + offsets;
}

} // namespace wexla::test
