#pragma once

#include "Support/PropertyList.h"

#include <QXmlStreamReader>

/// The three encodings behind `PropertyList::parse`.
namespace wexla::PropertyListForms {

/// Real lists nest a few levels; this keeps a hostile one from exhausting the stack.
inline constexpr int depthLimit = 128;
/// An object can take a few bytes of the file and fifty of memory, so the file's size is too loose a bound.
inline constexpr int objectLimit = 500'000;

PropertyList readBinary(QByteArrayView bytes);
PropertyList readStringTable(QStringView text);
/// A real list has two or three, and the time that Qt's parser takes grows with their square.
void requireFewAttributes(QStringView xml);
PropertyList readXml(QXmlStreamReader& xml);
QByteArray writeXml(const PropertyList& list);

} // namespace wexla::PropertyListForms
