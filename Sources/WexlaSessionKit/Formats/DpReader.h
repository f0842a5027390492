#pragma once

#include "WexlaSessionKit/Formats/SessionParsedSession.h"

#include <QByteArrayView>

/// Digital Performer documents (.dpdoc).
namespace wexla::DpReader {

/// Whether the pattern occurs anywhere in the bytes; an empty one always does.
bool containsMagic(QByteArrayView bytes, QByteArrayView pattern);

/// Whether the bytes hold either of the markers of a document.
bool isDocument(QByteArrayView bytes);

/// A note and no plug-ins: how the format stores them is not known. Throws `SessionReadError`.
SessionParsedSession read(QByteArrayView bytes);

} // namespace wexla::DpReader
