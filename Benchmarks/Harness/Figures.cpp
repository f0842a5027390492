/*
 * Times work, runs other programs, and prints the results beside their limits. Rounds appends one
 * time per piece in each timed round, so the same index in two pieces' times means the same round,
 * which the ratios rely on. The medians need at least one timed run. Figures sends every judged
 * result through one report, whose memory of a miss becomes the exit status.
 */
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
    // Linux counts ru_maxrss in units of 1024 bytes, while the figures use megabytes of a million
    // bytes: 100,000 units give 102.4.
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

template <class Value>
Value median(std::vector<Value> values)
{
    std::ranges::sort(values);
    // An even count gives the upper of the two middle values, the third of four. An empty list has
    // no such element, so callers must pass at least one value.
    return values[values.size() / 2];
}

/// To three figures or more, so that a time below a millisecond still tells something.
QString timeText(Milliseconds time)
{
    // 3.456 prints as 3.46 ms, 34.56 as 34.6 ms and 345.6 as 346 ms.
    return formatString(time.count() < 10    ? "%.2f ms"
                        : time.count() < 100 ? "%.1f ms"
                                             : "%.0f ms",
                        {time.count()});
}

Milliseconds timeOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

} // namespace

Milliseconds medianTime(const std::function<void()>& work, int runs)
{
    work();

    std::vector<Milliseconds> times;
    while (std::ssize(times) < runs)
        times.push_back(timeOf(work));
    return median(times);
}

Rounds::Piece Rounds::add(std::function<void()> work, std::function<void()> afterwards)
{
    m_pieces.push_back({.timed = std::move(work), .afterwards = std::move(afterwards)});
    // The handle is an index, which stays valid because pieces are only ever appended.
    return m_pieces.size() - 1;
}

Rounds::Piece Rounds::addPrepared(std::function<void()> prepare, std::function<void()> work)
{
    m_pieces.push_back({.prepare = std::move(prepare), .timed = std::move(work)});
    return m_pieces.size() - 1;
}

void Rounds::run(int rounds, Start start)
{
    if (start == Start::warm) {
        for (Work& work : m_pieces)
            runOnce(work, false);
    }
    for (int round = 0; round < rounds; ++round) {
        // Three pieces run as 0, 1, 2 in the first round and as 2, 1, 0 in the second. Another
        // call appends to the same times, so add pieces that are to be compared before the first
        // run; one added later would pair with the wrong rounds.
        for (std::size_t step = 0; step < m_pieces.size(); ++step)
            runOnce(m_pieces[round % 2 == 0 ? step : m_pieces.size() - 1 - step], true);
    }
}

void Rounds::runOnce(Work& work, bool isTimed)
{
    if (work.prepare)
        work.prepare();
    const Milliseconds time = timeOf(work.timed);
    if (isTimed)
        work.times.push_back(time);
    if (work.afterwards)
        work.afterwards();
}

Milliseconds Rounds::median(Piece piece) const
{
    return bench::median(m_pieces.at(piece).times);
}

double Rounds::medianRatio(Piece measured, Piece baseline) const
{
    const auto& times = m_pieces.at(measured).times;
    const auto& baselineTimes = m_pieces.at(baseline).times;
    std::vector<double> ratios;
    // Times of 10, 30 and 12 against 5, 15 and 4 give ratios of 2, 2 and 3, so the result is 2,
    // where the ratio of the medians would be 12 / 5 = 2.4. The baseline needs as many rounds, or
    // at() throws.
    for (std::size_t round = 0; round < times.size(); ++round)
        ratios.push_back(times[round] / baselineTimes.at(round));
    return bench::median(ratios);
}

double runProgram(const QStringList& command)
{
    auto words = mapped<std::vector<std::string>>(command, &QString::toStdString);
    std::vector<char*> arguments;
    // The pointers lead into the strings of `words`, which must stay unchanged until the program
    // has been spawned. The null pointer ends the list, as posix_spawnp expects.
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
    // The order matters: there is a child to wait for only if the spawn succeeded. A status other
    // than zero covers both a failing exit code and death by a signal. wait4 gives the usage of
    // this child, not the highest among all children so far.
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
    const double ratio = measured / baseline;
    report(ratio <= factor,
           formatString("%@: %@; %@: %@; ratio %.2f, at most %g",
                        {name, timeText(measured), baselineName, timeText(baseline), ratio, factor}));
}

void Figures::compare(const QString& name, const Rounds& rounds, Rounds::Piece measured, double factor,
                      const QString& baselineName, Rounds::Piece baseline)
{
    const double ratio = rounds.medianRatio(measured, baseline);
    report(ratio <= factor,
           formatString("%@: %@; %@: %@ (medians); median ratio within a round %.2f, at most %g",
                        {name, timeText(rounds.median(measured)), baselineName,
                         timeText(rounds.median(baseline)), ratio, factor}));
}

void Figures::baseline(const QString& name, Milliseconds measured, const QString& baselineName,
                       Milliseconds baseline)
{
    // The indent is as wide as the "ok" and "MISS" prefixes, so the lines align. This bypasses the
    // report and cannot change the exit status.
    std::cout << "      "
              << formatString("%@: %@; %@: %@; ratio %.2f", {name, timeText(measured), baselineName,
                                                             timeText(baseline), measured / baseline})
                     .toStdString()
              << std::endl;
}

void Figures::limit(const QString& name, double measured, double most, const QString& unit)
{
    report(measured <= most, formatString("%@: %.1f %@, at most %g", {name, measured, unit, most}));
}

void Figures::report(bool isMet, const QString& line)
{
    // A later success does not clear an earlier miss.
    m_hasMiss = m_hasMiss || !isMet;
    std::cout << (isMet ? "ok    " : "MISS  ") << line.toStdString() << std::endl;
}

} // namespace wexla::bench
