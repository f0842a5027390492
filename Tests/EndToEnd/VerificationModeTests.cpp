/*
 * Runs the built executable with --verify-session-parser as a process of its own and checks its
 * exit status and both output streams. Each test writes its input below the scratch folder, verify
 * runs the process there and collects an Outcome, and success or failure builds the Outcome to
 * compare it with. A run either ends with status 0 and one line of JSON, or with status 2 and one
 * line that gives the reason.
 */
#include "EndToEnd/Executable.h"
#include "Helpers/Sessions.h"
#include "Helpers/Testing.h"
#include "Platform/Locations.h"
#include "Support/Crypto.h"
#include "Support/Files.h"

#include <QFile>
#include <QProcess>

namespace wexla::test {
namespace {

// Fields that an initializer leaves out stay 0 or empty, so comparing whole outcomes also shows
// that nothing was written to the other stream.
struct Outcome {
    int status = 0;
    QString output;
    QString errors;

    bool operator==(const Outcome&) const = default;
    friend void PrintTo(const Outcome& outcome, std::ostream* out)
    {
        *out << outcome.status << ", out: " << outcome.output << ", errors: " << outcome.errors;
    }
};

Outcome success(const QString& json)
{
    return {.output = json + u'\n'};
}

Outcome failure(const QString& reason)
{
    return {.status = 2, .errors = "Session parser verification failed: " + reason + u'\n'};
}

Outcome verify(const QStringList& operands, const QString& outputFile = {})
{
    // Creating an application object would abort on this platform.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "none");

    QProcess process;
    process.setProcessEnvironment(environment);
    // The relative operand "Largest.rpp" names an existing file from here, so its refusal can only
    // be about the path being relative.
    process.setWorkingDirectory(scratchPath());
    // An empty name leaves the output readable through the process. With a real one the output
    // goes there, and Outcome::output stays empty.
    process.setStandardOutputFile(outputFile);
    process.start(executablePath(), QStringList{"--verify-session-parser"} + operands);
    EXPECT_TRUE(process.waitForFinished(120'000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The file starts as a valid project without plug-ins and is then lengthened to exactly this size,
// so a refusal has to come from the size and not from the content.
QString writePaddedProject(const QString& name, qint64 size)
{
    const QString path = writeFile(scratchPath(name), reaperProject({}));
    QFile::resize(path, size);
    return path;
}

TEST(VerificationMode, PrintsOneLineOfSortedJsonAndLeavesTheHomeAlone)
{
    const QString path = writeFile(scratchPath("Sóng.rpp"), reaperProject({{"Äcme", "M/S", 2}, {"B", "EQ"}}));

    // The instances are the sum of the counts, 2 + 1 = 3. The slash is expected in its escaped
    // form, the umlaut as it is. The raw strings need a delimiter of their own because the text
    // itself contains a bracket followed by a quote, after ".rpp".
    EXPECT_EQ(verify({path}), success(R"x({"format":"REAPER (.rpp)","instances":3,"plugins":[)x"
                                      R"x({"count":2,"name":"M\/S","vendor":"Äcme"},)x"
                                      R"x({"count":1,"name":"EQ","vendor":"B"}]})x"));
    EXPECT_TRUE(Files::list(Locations::home()).empty());
}

TEST(VerificationMode, AProToolsSessionAlsoGetsTheDigestOfItsClearBytes)
{
    const QByteArray body = proToolsTokens({"No plug-ins here"});
    const QByteArray file = proToolsFile(body, 1);

    // The digest covers the first 20 bytes as they stand in the file, followed by the body as it
    // was before proToolsFile wrapped it. The capitals in the extension make no difference to the
    // format.
    EXPECT_EQ(verify({writeFile(scratchPath("Song.PTX"), file)}),
              success(R"({"decodedSHA256":")" + Crypto::sha256Hex(file.first(20) + body)
                      + R"x(","format":"Pro Tools (.ptx)","instances":0,"plugins":[]})x"));
}

TEST(VerificationMode, TakesExactlyOneAbsolutePathOfARegularFileOfAtMost64MiB)
{
    // This file is exactly at the limit of 67,108,864 bytes and is accepted. The usage cases and
    // the link below reuse it, so that they are not refused for what the file holds.
    const QString largest = writePaddedProject("Largest.rpp", 64 * Files::mebibyte);
    EXPECT_EQ(verify({largest}).status, 0);

    const QString usage = "--verify-session-parser takes exactly one absolute path to a session file.";
    const QString missing = scratchPath("Missing.rpp");
    const QString link = makeLink(scratchPath("Link.rpp"), largest);
    // Opening a pipe that nobody writes to blocks, so the executable has to look at the kind of
    // file before it opens it. Otherwise verify would run into its time limit.
    const QString pipe = makePipe(scratchPath("Pipe.rpp"));
    const QString package = writeLogicPackage(scratchPath("Song.logicx"), {});
    // The same reason is expected with and without the inner file, so the path that the message
    // suggests is no proof that something is there.
    const QString emptyPackage = makeFolder(scratchPath("Empty.logicx"));
    const QString luna = writeLunaBundle(scratchPath("Song.luna"));
    const QString lunaFile = writeFile(scratchPath("Session.luna"));
    const QString larger = writePaddedProject("Larger.rpp", 64 * Files::mebibyte + 1);
    const struct {
        QStringList operands;
        QString reason;
    } refused[] = {
        {{}, usage},
        {{largest, largest}, usage},
        {{"Largest.rpp"}, usage},
        {{missing}, "Couldn't open “" + missing + "”: No such file or directory"},
        {{link}, "“" + link + "” is a symbolic link, which is not followed."},
        {{pipe}, "“" + pipe + "” is not a file. Only a session that is one file can be verified."},
        {{package},
         "“" + package + "” is a Logic package. Give the file inside it that holds the session: “" + package
             + "/Alternatives/000/ProjectData”."},
        {{emptyPackage},
         "“" + emptyPackage + "” is a Logic package. Give the file inside it that holds the session: “"
             + emptyPackage + "/Alternatives/000/ProjectData”."},
        {{luna},
         "LUNA sessions are folders whose plug-ins cannot be read, so “" + luna + "” cannot be verified."},
        {{lunaFile},
         "LUNA sessions are folders whose plug-ins cannot be read, so “" + lunaFile
             + "” cannot be verified."},
        {{larger}, "“" + larger + "” is larger than 64 MiB, the most that a session file may have."},
    };
    // Comparing with failure checks the status, the exact message and the empty standard output in
    // one go.
    for (const auto& [operands, reason] : refused)
        EXPECT_EQ(verify(operands), failure(reason)) << operands.join(u' ');
}

TEST(VerificationMode, ReadsTheProjectDataFileOfALogicPackage)
{
    const QString package = writeLogicPackage(scratchPath("Song.logicx"), {{"Apple", "Space Design", 2}});
    const QString projectData = package + "/Alternatives/000/ProjectData";
    // It holds the same bytes under the same inner path, but no .logicx folder lies above it. Only
    // the path can therefore explain why it is refused.
    const QString loose = writeFile(scratchPath("Alternatives/000/ProjectData"), Files::read(projectData));

    const Outcome outcome = verify({projectData});
    EXPECT_EQ(outcome, verify({writeFile(scratchPath("Copy.logicx"), Files::read(projectData))}));
    EXPECT_THAT(outcome.output, HasText(R"x("format":"Logic Pro (.logicx)","instances":2)x"));
    EXPECT_EQ(verify({loose}),
              failure("“" + loose
                      + "” has no extension to tell its session format — supported: .ptx, .ptf, "
                        ".cpr, .npr, .rpp, .logicx/Alternatives/000/ProjectData, .dpdoc."));
}

TEST(VerificationMode, AReadersErrorIsPassedOn)
{
    EXPECT_EQ(verify({writeFile(scratchPath("Empty.ptx"))}),
              failure("This file is too short to be a Pro Tools session."));
    // The message names the extension in lower case although the file has it in capitals.
    EXPECT_EQ(verify({writeFile(scratchPath("Notes.TXT"))}),
              failure("Unsupported session format “.txt” — drop a .ptx, .ptf, .cpr, .npr, .rpp, .logicx, "
                      ".dpdoc, or .luna bundle."));
}

TEST(VerificationMode, NamesAFileThatHasNoExtension)
{
    // The content is a valid REAPER project, which shows that the format is told by the name and
    // not by the content.
    const QString path = writeFile(scratchPath("Song"), reaperProject({}));
    EXPECT_EQ(verify({path}),
              failure("“" + path
                      + "” has no extension to tell its session format — supported: "
                        ".ptx, .ptf, .cpr, .npr, .rpp, .logicx/Alternatives/000/ProjectData, .dpdoc."));
}

TEST(VerificationMode, AResultThatCannotBeWrittenIsAFailure)
{
    // Every write to this device fails as if the disk were full. The project itself is readable,
    // so the status of 2 comes from writing the result.
    const Outcome outcome = verify({writeFile(scratchPath("Song.rpp"), reaperProject({}))}, "/dev/full");

    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.errors, HasText("standard output"));
}

} // namespace
} // namespace wexla::test
