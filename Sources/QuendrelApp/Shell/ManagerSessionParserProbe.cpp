#include "QuendrelApp/Shell/ManagerSessionParserProbe.h"

#include "SessionParseCore/SessionParser.h"
#include "Support/Crypto.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/Paths.h"
#include "Support/Text.h"
#include "WexlaLocalizationKit/Localized.h"
#include "WexlaSessionKit/Formats/PTXParser.h"

#include <QFile>

#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

namespace wexla::ManagerSessionParserProbe {
namespace {

constexpr std::string_view option = "--verify-session-parser";
constexpr qint64 sizeLimit = 64 * Files::mebibyte;
constexpr int failureStatus = 2;

/// Input that the probe refuses before any reader sees it.
class ProbeError : public Error {
public:
    using Error::Error;

    static ProbeError tooLarge(const QString& path)
    {
        return ProbeError(
            localized("“%@” is larger than 64 MiB, the most that a session file may have.", path));
    }
};

QString sessionPath(std::span<char*> operands)
{
    if (operands.size() != 1 || !std::string_view(operands.front()).starts_with('/'))
        throw ProbeError(
            localized("--verify-session-parser takes exactly one absolute path to a session file."));
    return QFile::decodeName(operands.front());
}

File openSession(const QString& path)
{
    try {
        return File(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    } catch (const PosixError& error) {
        if (error.code() == ELOOP)
            throw ProbeError(localized("“%@” is a symbolic link, which is not followed.", path));
        throw ProbeError(localized("Couldn't open “%@”: %@", path, systemMessage(error.code())));
    }
}

QString extensionOf(const QString& path)
{
    return Text::lowercased(Paths::extension(path));
}

/// The file of a Logic package that holds its session: "Song.logicx/Alternatives/000/ProjectData".
bool isLogicProjectData(const QString& path)
{
    const QString alternatives = Paths::parent(Paths::parent(path));
    return Paths::lastComponent(path) == "ProjectData" && Paths::lastComponent(alternatives) == "Alternatives"
           && extensionOf(Paths::parent(alternatives)) == "logicx";
}

/// A session that is a folder: the probe reads one file, so it names the one to give, if there is one.
ProbeError notAFile(const QString& path)
{
    if (extensionOf(path) == "logicx") {
        const QString projectData = SessionParser::logicProjectDataPath(path).value_or(
            Paths::join(path, "Alternatives/000/ProjectData"));
        return ProbeError(
            localized("“%@” is a Logic package. Give the file inside it that holds the session: “%@”.", path,
                      projectData));
    }
    return ProbeError(
        localized("“%@” is not a file. Only a session that is one file can be verified.", path));
}

QByteArray readSession(const QString& path)
{
    const File file = openSession(path);
    // Whatever its kind, no file of a LUNA session tells its plug-ins.
    if (extensionOf(path) == "luna")
        throw ProbeError(localized(
            "LUNA sessions are folders whose plug-ins cannot be read, so “%@” cannot be verified.", path));
    const FileStatus status = file.status();
    if (status.kind != FileKind::regular)
        throw notAFile(path);
    if (status.size > sizeLimit)
        throw ProbeError::tooLarge(path);

    // The file may have grown since its size was taken.
    QByteArray bytes = file.readAt(0, sizeLimit + 1);
    if (bytes.size() > sizeLimit)
        throw ProbeError::tooLarge(path);
    return bytes;
}

/// Without one, the readers could only call the format ".".
QString formatOf(const QString& path)
{
    if (isLogicProjectData(path))
        return "logicx";
    const QString extension = extensionOf(path);
    if (extension.isEmpty()) {
        // Of the folders, only a Logic package has a file to give.
        QStringList files = SessionParser::supportedExtensions();
        files.removeAll("luna");
        files.replace(files.indexOf("logicx"), "logicx/Alternatives/000/ProjectData");
        throw ProbeError(localized("“%@” has no extension to tell its session format — supported: %@.", path,
                                   '.' + files.join(", .")));
    }
    return extension;
}

QByteArray report(QByteArrayView bytes, const QString& ext)
{
    const SessionParsedSession session = SessionParser::parse(bytes, ext);

    QJsonArray plugins;
    for (const SessionParsedPlugin& plugin : session.plugins)
        plugins.append(
            QJsonObject{{"vendor", plugin.vendor}, {"name", plugin.name}, {"count", plugin.count}});

    QJsonObject result{
        {"format", session.formatLabel},
        {"instances", session.totalInstances},
        {"plugins", plugins},
    };
    if (ext == "ptx" || ext == "ptf")
        result.insert("decodedSHA256", Crypto::sha256Hex(PTXParser::deobfuscate(bytes)));

    // Reports are compared byte for byte, and their form has the optional escape of the slash.
    return Json::serialize(result, JsonLayout::compact).replace("/", "\\/") + '\n';
}

void print(const QByteArray& line)
{
    // A reader that has gone away is a failure to report, not a signal to die of.
    std::signal(SIGPIPE, SIG_IGN);
    if (std::fputs(line.constData(), stdout) == EOF || std::fflush(stdout) == EOF)
        throw PosixError("standard output");
}

int verify(std::span<char*> operands)
{
    try {
        const QString path = sessionPath(operands);
        const QByteArray bytes = readSession(path);
        print(report(bytes, formatOf(path)));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Session parser verification failed: %s\n", error.what());
        return failureStatus;
    }
}

} // namespace

void runIfRequested(int argc, char** argv)
{
    const std::span arguments(argv, argc);
    if (arguments.size() >= 2 && arguments[1] == option)
        std::exit(verify(arguments.subspan(2)));
}

} // namespace wexla::ManagerSessionParserProbe
