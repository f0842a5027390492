#pragma once

#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

namespace wexla::bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The median time of several runs, after one more that warms the caches.
Milliseconds medianTime(const std::function<void()>& work, int runs = 7);

/// Times pieces of work in turns, every piece once in each round, so that a slow patch of a shared
/// machine falls on a figure and on its baseline alike. A median over the rounds then leaves out the
/// rounds that such a patch slowed, and a median of the ratios within each round also what slowed a
/// whole round.
class Rounds {
public:
    using Piece = std::size_t;

    /// `afterwards`, untimed, runs after each run of the work, so that the next run starts as this one.
    Piece add(std::function<void()> work, std::function<void()> afterwards = {});
    /// `prepare`, untimed, runs before each run of the work, so that each starts in the same state.
    Piece addPrepared(std::function<void()> prepare, std::function<void()> work);
    /// Every piece in each round: in the order of adding, and backwards in every other round, so that
    /// no piece always runs first or after the same other one. A warm start runs each piece once first.
    enum class Start { warm, cold };
    void run(int rounds, Start start = Start::warm);

    Milliseconds median(Piece piece) const;
    /// One for each round, in the order of the rounds.
    const std::vector<Milliseconds>& times(Piece piece) const { return m_pieces.at(piece).times; }
    /// The median over the rounds of the ratio of one piece's time to the other's in the same round.
    double medianRatio(Piece measured, Piece baseline) const;

private:
    struct Work {
        std::function<void()> prepare;
        std::function<void()> timed;
        std::function<void()> afterwards;
        std::vector<Milliseconds> times;
    };

    void runOnce(Work& work, bool isTimed);

    std::vector<Work> m_pieces;
};

/// Runs a program to its end, discarding its output, and returns its peak memory in megabytes.
/// Throws unless it succeeds.
double runProgram(const QStringList& command);

/// This process's peak memory so far, in megabytes.
double peakMegabytes();

/// Prints each figure beside its limit and remembers whether one missed.
class Figures {
public:
    /// The measured time may be at most `factor` times the baseline.
    void compare(const QString& name, Milliseconds measured, double factor, const QString& baselineName,
                 Milliseconds baseline);
    /// The same for the median ratio of the two in rounds, which is the figure that must meet the limit.
    void compare(const QString& name, const Rounds& rounds, Rounds::Piece measured, double factor,
                 const QString& baselineName, Rounds::Piece baseline);

    void limit(const QString& name, double measured, double most, const QString& unit);
    /// Prints a comparison that has no limit of its own, such as that of two baselines.
    void baseline(const QString& name, Milliseconds measured, const QString& baselineName,
                  Milliseconds baseline);

    int exitStatus() const { return m_hasMiss ? 1 : 0; }

private:
    void report(bool isMet, const QString& line);

    bool m_hasMiss = false;
};

} // namespace wexla::bench
