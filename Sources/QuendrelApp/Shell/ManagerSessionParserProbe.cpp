#include "QuendrelApp/Shell/ManagerSessionParserProbe.h"

#include "SessionParseCore/SessionParser.h"
#include "Support/Crypto.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/Paths.h"
#include "Support/Text.h"
#include "WexlaSessionKit/Formats/PTXParser.h"

#include <QFile>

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

class ProbeError : public Error {
public:
    static ProbeError invalidInput() { return ProbeError("invalidInput"); }

private:
    using Error::Error;
};

QString sessionPath(std::span<char*> operands)
{
    if (operands.size() != 1 || !std::string_view(operands.front()).starts_with('/'))
        throw ProbeError::invalidInput();
    return QFile::decodeName(operands.front());
}

QByteArray readSession(const QString& path)
{
    const auto file = attempt([&] { return File::openRegular(path, Links::noFollow); });
    if (!file || file->status().size > sizeLimit)
        throw ProbeError::invalidInput();

    // The file may have grown since its size was taken.
    QByteArray bytes = file->readAt(0, sizeLimit + 1);
    if (bytes.size() > sizeLimit)
        throw ProbeError::invalidInput();
    return bytes;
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
        print(report(readSession(path), Text::lowercased(Paths::extension(path))));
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
