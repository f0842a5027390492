/*
 * Measures the session parser on a 64 MiB file of each format, with `sha256sum` as the yardstick
 * for time and the file's own size for memory. A forked child builds each file and parses it once
 * to prove that every plug-in use is found. The app then checks the same file from disk in a
 * process of its own, and the file goes before the next format's is written.
 */
#include "Harness/Figures.h"
#include "Helpers/Scratch.h"
#include "Helpers/Sessions.h"
#include "SessionParseCore/SessionParser.h"
#include "Support/Files.h"

#include <QCoreApplication>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <random>

using namespace wexla;

namespace {

using Plugins = std::vector<test::UsedPlugin>;

constexpr qint64 fileSize = 64 * Files::mebibyte;
constexpr int pluginCount = 200;

/// Mostly plug-in state, through which the tokenizer must step byte by byte.
QByteArray legacyProToolsSession(const Plugins& plugins)
{
    // The default seed gives the same bytes on every call, so one run's file is like the next
    // one's.
    std::minstd_rand random;
    QByteArray state(1000, '\0');
    QByteArray body;
    for (const auto& [vendor, name, count] : plugins) {
        std::ranges::generate(state, [&] { return static_cast<char>(random() % 2 ? random() : 0); });
        // A count of 0 adds nothing to the body, which lets `writeSession` learn the size of a
        // file without plug-ins.
        body += (test::proToolsTokens({"com." + vendor + "." + name}) + state + '\xFF').repeated(count);
    }
    return test::proToolsFile(body, 1);
}

struct Format {
    const char* ext;
    QByteArray (*build)(const Plugins&);
};

// The others are nothing but plug-in instances, which is the most work that a file can give.
constexpr auto formats = std::to_array<Format>({
    {"ptf", legacyProToolsSession},
    {"ptx", test::proToolsSession},
    {"cpr", test::cubaseProject},
    {"rpp", test::reaperProject},
    {"logicx", test::logicProject},
});

Plugins pluginsUsed(int times)
{
    Plugins plugins;
    for (int index = 0; index < pluginCount; ++index)
        plugins.push_back(
            {"Vendor" + QString::number(index % 20), "Effect " + QString::number(index), times});
    return plugins;
}

bool writeSession(const Format& format, const QString& path)
{
    const qint64 emptySize = format.build(pluginsUsed(0)).size();
    // The room left, divided by what one use of every plug-in adds, rounded down. If the empty
    // file took 1,000 bytes and one use of each 201,000, then 67,107,864 / 200,000 would give 335
    // uses, and zeros fill the rest.
    const int times = (fileSize - emptySize) / (format.build(pluginsUsed(1)).size() - emptySize);
    const QByteArray bytes = format.build(pluginsUsed(times)).leftJustified(fileSize, '\0');
    test::writeFile(path, bytes);
    return SessionParser::parse(bytes, format.ext).totalInstances == times * pluginCount;
}

/// A program's peak memory starts at that of the process which runs it, so this one must stay small.
void writeSessionInChild(const Format& format, const QString& path)
{
    const pid_t child = fork();
    // `_exit` ends the child here, without running the destructors of the objects in `main`, which
    // it holds as copies.
    if (child == 0)
        _exit(writeSession(format, path) ? EXIT_SUCCESS : EXIT_FAILURE);
    if (int status = 0; waitpid(child, &status, 0) != child || status != 0)
        throw Error("This session does not give the plug-ins written to it: " + path);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QString program = QCoreApplication::applicationDirPath() + "/QuendrelApp";
    const test::Scratch scratch;

    bench::Figures figures;
    for (const Format& format : formats) {
        const QString name = QString("64 MiB .") + format.ext;
        const QString path = test::scratchPath(name);
        writeSessionInChild(format, path);

        const auto verify = [&] { return bench::runProgram({program, "--verify-session-parser", path}); };
        const auto digest = [&] { bench::runProgram({"sha256sum", path}); };
        figures.compare(name, bench::medianTime(verify), 4, "sha256sum", bench::medianTime(digest));
        // A peak of 201.3 MB, for example, is 201.3e6 / 67,108,864 = 3.0 times the file.
        figures.limit(name + ", peak memory", verify() * 1e6 / fileSize, 5, "times the file");
        Files::removeFile(path);
    }
    return figures.exitStatus();
}
