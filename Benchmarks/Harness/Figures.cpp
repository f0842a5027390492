#include "Harness/Figures.h"

#include "Support/Collections.h"
#include "Support/Error.h"
#include "WexlaLocalizationKit/FormatString.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

namespace wexla::bench {
namespace {

double megabytes(const rusage& usage)
{
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

} // namespace

Milliseconds medianTime(const std::function<void()>& work, int runs)
{
    work();

    std::vector<Milliseconds> times;
    while (std::ssize(times) < runs) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.emplace_back(std::chrono::steady_clock::now() - start);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

double runProgram(const QStringList& command)
{
    auto words = mapped<std::vector<std::string>>(command, &QString::toStdString);
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    rusage usage{};
    if (failure != 0 || wait4(child, &status, 0, &usage) != child || status != 0)
        throw Error("This command failed: " + command.join(u' '));
    return megabytes(usage);
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return megabytes(usage);
}

void Figures::compare(const QString& name, Milliseconds measured, double factor, const QString& baselineName,
                      Milliseconds baseline)
{
    report(measured <= factor * baseline, formatString("%@: %.1f ms; %@: %.1f ms; ratio %.2f, at most %g",
                                                       {name, measured.count(), baselineName,
                                                        baseline.count(), measured / baseline, factor}));
}

void Figures::baseline(const QString& name, Milliseconds measured, const QString& baselineName,
                       Milliseconds baseline)
{
    std::cout << "      "
              << formatString("%@: %.1f ms; %@: %.1f ms; ratio %.2f",
                              {name, measured.count(), baselineName, baseline.count(), measured / baseline})
                     .toStdString()
              << std::endl;
}

void Figures::limit(const QString& name, double measured, double most, const QString& unit)
{
    report(measured <= most, formatString("%@: %.1f %@, at most %g", {name, measured, unit, most}));
}

void Figures::report(bool isMet, const QString& line)
{
    m_hasMiss = m_hasMiss || !isMet;
    std::cout << (isMet ? "ok    " : "MISS  ") << line.toStdString() << std::endl;
}

} // namespace wexla::bench
