#include "SessionParseCore/SessionParser.h"

#include "SessionParseCore/PtxReader.h"
#include "Support/Collections.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"
#include "WexlaSessionKit/Formats/CprReader.h"
#include "WexlaSessionKit/Formats/DpReader.h"
#include "WexlaSessionKit/Formats/LogicReader.h"
#include "WexlaSessionKit/Formats/LunaReader.h"
#include "WexlaSessionKit/Formats/RppReader.h"

#include <array>

namespace wexla::SessionParser {
namespace {

SessionParsedSession readProTools(QByteArrayView bytes)
{
    return PtxReader(bytes).read();
}

SessionParsedSession readLegacyProTools(QByteArrayView bytes)
{
    SessionParsedSession session = readProTools(bytes);
    session.note = "Legacy Pro Tools sessions may name plug-ins in a way that cannot be read, "
                   "so this list may be incomplete.";
    return session;
}

/// In a binary format, finding no plug-in may just as well mean a version that stores them otherwise.
enum class Encoding { text, binary };

struct FileFormat {
    const char* extension;
    const char* label;
    SessionParsedSession (*read)(QByteArrayView);
    Encoding encoding;
};

constexpr auto fileFormats = std::to_array<FileFormat>({
    {"ptx", "Pro Tools (.ptx)", readProTools, Encoding::binary},
    {"ptf", "Pro Tools legacy (.ptf)", readLegacyProTools, Encoding::binary},
    {"cpr", "Cubase (.cpr)", CprReader::read, Encoding::binary},
    {"npr", "Nuendo (.npr)", CprReader::read, Encoding::binary},
    {"rpp", "REAPER (.rpp)", RppReader::read, Encoding::text},
    {"logicx", "Logic Pro (.logicx)", LogicReader::read, Encoding::binary},
    {"dpdoc", "Digital Performer (.dpdoc)", DpReader::read, Encoding::binary},
});

} // namespace

ParseError ParseError::unsupported(const QString& ext)
{
    return ParseError("Unsupported session format “." + ext
                      + "” — drop a .ptx, .ptf, .cpr, .npr, .rpp, .logicx, .dpdoc, or .luna bundle.");
}

QStringList supportedExtensions()
{
    return mapped<QStringList>(fileFormats, &FileFormat::extension) << "luna";
}

SessionParsedSession parse(QByteArrayView bytes, const QString& ext)
{
    const QString extension = Text::lowercased(ext);
    const auto* format =
        findFirst(fileFormats, [&](const FileFormat& row) { return extension == row.extension; });
    if (!format)
        throw ParseError::unsupported(extension);

    SessionParsedSession session = format->read(bytes);
    session.formatLabel = format->label;
    if (format->encoding == Encoding::binary && session.plugins.empty() && !session.note)
        session.note = "No plug-ins were recognised. The session may use none, "
                       "or store them in a way that cannot be read.";
    return session;
}

std::optional<QString> logicProjectDataPath(const QString& bundlePath)
{
    const QString folder = Paths::join(bundlePath, "Alternatives");
    const auto alternatives = attempt([&] { return Files::list(folder); });
    if (!alternatives)
        return std::nullopt;

    for (const QString& name : Text::sorted(mapped<QStringList>(*alternatives, &DirectoryEntry::name))) {
        if (const QString path = Paths::join(folder, name + "/ProjectData"); Files::isRegularFile(path))
            return path;
    }
    return std::nullopt;
}

std::optional<QByteArray> logicProjectData(const QString& bundlePath)
{
    const std::optional<QString> path = logicProjectDataPath(bundlePath);
    return path ? attempt([&] { return Files::read(*path); }) : std::nullopt;
}

std::optional<SessionParsedSession> lunaSession(const QString& bundlePath)
{
    auto session = LunaReader::read(bundlePath);
    if (session)
        session->formatLabel = "LUNA (.luna)";
    return session;
}

} // namespace wexla::SessionParser
