#pragma once

#include <QStringList>

#include <chrono>
#include <functional>

namespace wexla::bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The median time of several runs, after one more that warms the caches.
Milliseconds medianTime(const std::function<void()>& work, int runs = 7);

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
