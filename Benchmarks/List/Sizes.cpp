/*
 * Supplies the list bench with its sample sizes, its subsets of a library, and the plain sort by
 * which it allows for the machine's own slowdown.
 */
#include "List/Sizes.h"

#include "Support/Collation.h"
#include "Support/Collections.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace wexla::bench::list {

qsizetype repeatsPerSample(qsizetype size, int rows)
{
    // With 50,000 rows, a size of 1,000 repeats 50 times, 10,000 five times and 100,000 once. The
    // size must not be zero.
    return std::max<qsizetype>(1, rows / size);
}

std::vector<Plugin> everyNth(const std::vector<Plugin>& plugins, int step, int first)
{
    int position = 0;
    return filtered(plugins, [&](const Plugin&) { return position++ % step == first; });
}

PlainSort::PlainSort(const std::vector<Plugin>& plugins)
    : m_keys(mapped<std::vector<QCollatorSortKey>>(
        plugins, [](const Plugin& plugin) { return Collation::key(plugin.name); }))
{}

void PlainSort::sort() const
{
    for (qsizetype count = 0; count < sortsPerSample(); ++count) {
        // Each sort needs a fresh copy, as sorting keys already in order would be different work.
        std::vector<QCollatorSortKey> sorted = m_keys;
        std::stable_sort(sorted.begin(), sorted.end());
    }
}

double growthLimit(const BySize<Milliseconds>& sort, std::size_t from)
{
    const double small = sizes[from];
    const double large = sizes[from + 1];
    const double nLogN = large * std::log(large) / (small * std::log(small));
    // From 10,000 to 100,000, n log n grows 12.5-fold. A sort that took 15 times as long is 1.2
    // times that, so the limit is 18; a faster one leaves it at 15.
    return std::round(15 * std::max(1.0, sort[from + 1] / sort[from] / nLogN) * 10) / 10;
}

double growth(const BySize<Milliseconds>& times, std::size_t from)
{
    return times[from + 1] / times[from];
}

Milliseconds fastestOfThree(const std::function<void()>& work)
{
    Milliseconds fastest = Milliseconds::max();
    for (int count = 0; count < 3; ++count) {
        const auto start = std::chrono::steady_clock::now();
        work();
        fastest = std::min<Milliseconds>(fastest, std::chrono::steady_clock::now() - start);
    }
    return fastest;
}

} // namespace wexla::bench::list
