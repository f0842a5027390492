/*
 * Recognises a document by either of two byte markers and answers with a note in place of
 * plug-ins.
 */
#include "WexlaSessionKit/Formats/DpReader.h"

#include "WexlaSessionKit/Formats/ByteText.h"
#include "WexlaSessionKit/Formats/SessionReadError.h"

namespace wexla::DpReader {

bool containsMagic(QByteArrayView bytes, QByteArrayView pattern)
{
    return ByteText::viewOf(bytes).find(ByteText::viewOf(pattern)) != std::string_view::npos;
}

bool isDocument(QByteArrayView bytes)
{
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the NUL inside the first marker; as a plain C string it would end
    // after one byte.
    return containsMagic(bytes, "\x04\0MOTu"sv) || containsMagic(bytes, "MOTU"sv);
}

SessionParsedSession read(QByteArrayView bytes)
{
    if (!isDocument(bytes))
        throw SessionReadError::foreign("Digital Performer document");
    return {.note = "The plug-ins of a Digital Performer document cannot be read, so none were checked."};
}

} // namespace wexla::DpReader
