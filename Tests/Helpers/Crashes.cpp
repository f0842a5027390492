/*
 * Kills child processes at chosen moments so that tests can look at what an interrupted operation
 * leaves on disk. A caller can time some work with `durationOf`, pick a delay within it, run one
 * of the two kill functions, and then search for leftovers with `workFilesBelow`. Both kill
 * functions wait for the child to end before they return.
 */
#include "Helpers/Crashes.h"

#include "Support/Error.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QRegularExpression>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace wexla::test {
namespace {

QString describedEnd(int status)
{
    if (WIFSIGNALED(status))
        return "signal " + QString::number(WTERMSIG(status));
    return "exit status " + QString::number(WEXITSTATUS(status));
}

} // namespace

void killWhileRepeating(std::chrono::microseconds delay, const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child < 0)
        throw PosixError("fork");
    if (child == 0) {
        // The loop has no exit, because the child is a copy of the test program and must not
        // return into the caller's test.
        for (;;)
            attempt(work);
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    // Waiting also makes sure that the child can no longer write when the caller inspects the
    // disk.
    int status = 0;
    ::waitpid(child, &status, 0);
}

void killTestAfter(std::optional<std::chrono::microseconds> delay, const QString& test)
{
    // Both strings are built before the fork, since a child forked from a process with several
    // threads must not allocate memory before it calls exec.
    const QByteArray program = QCoreApplication::applicationFilePath().toUtf8();
    const QByteArray filter = ("--gtest_filter=" + test).toUtf8();
    const pid_t child = ::fork();
    if (child < 0)
        throw PosixError("fork");
    if (child == 0) {
        // The test may be a disabled one, which ordinary runs skip. `execv` returns only if it
        // fails, and the parent then reports exit status 127.
        const char* const arguments[] = {program.constData(), filter.constData(),
                                         "--gtest_also_run_disabled_tests", nullptr};
        ::execv(program.constData(), const_cast<char* const*>(arguments));
        ::_exit(127);
    }
    if (delay) {
        std::this_thread::sleep_for(*delay);
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A test that failed before the kill would leave nothing for the caller to look at.
    const bool isOurKill = delay && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    // A test that finishes with status 0 before the kill is accepted too; status 1 or another
    // signal throws.
    if (!isOurKill && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        throw Error(test + " did not run as it should: " + describedEnd(status));
}

std::chrono::microseconds durationOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

QStringList workFilesBelow(const QString& folder)
{
    // Matches a dot, an upper-case UUID and one of two endings, such as
    // .0A1B2C3D-0000-4000-8000-00000000000F.tmp.
    static const QRegularExpression workName(
        R"(^\.[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\.(moving|tmp)$)");
    QStringList found;
    for (QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        // `fileName` speaks of the entry that `next` has just moved to, so this call must come
        // first.
        const QString path = entries.next();
        if (workName.match(entries.fileName()).hasMatch())
            found.append(path);
    }
    return found;
}

} // namespace wexla::test
