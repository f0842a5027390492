#pragma once

#include "Harness/Figures.h"
#include "PluginScanCore/Inventory/Plugin.h"
#include "Support/Error.h"
#include "WexlaLocalizationKit/FormatString.h"

#include <QCollatorSortKey>

#include <array>
#include <functional>
#include <memory>
#include <vector>

/// The sizes of library at which the list bench times its figures, and what its figures share: the
/// plain sort that sets each growth's limit, and the homes that the model's steps run in.
namespace wexla::bench::list {

/// The list is drawn at each size, and its growth is judged over each tenfold. Over the first, the
/// drawing grows ten- to fourteenfold of the sixteen or so that the limit allows, so a quadratic step
/// that makes ten thousand rows up to a fifth as slow again can pass. From ten thousand rows to a
/// hundred thousand such a step grows seventyfold or more, and the rest of the drawing fifteen- to
/// seventeenfold.
constexpr auto sizes = std::to_array({1000, 10'000, 100'000});
constexpr auto sizeTexts = std::to_array({"1,000", "10,000", "100,000"});
constexpr std::size_t tenThousand = 1;
constexpr std::size_t tenfolds = sizes.size() - 1;
/// Each sample of the smaller sizes draws as many rows, 5 to 10 ms of work, and one of the largest
/// draws the list once. Samples of about one length are interrupted equally often on a busy machine,
/// and one far above the scheduler's grain is not doubled by one interruption.
constexpr int rowsPerSample = 50'000;

template <class Value>
using BySize = std::array<Value, sizes.size()>;

qsizetype repeatsPerSample(qsizetype size, int rows = rowsPerSample);

std::vector<Plugin> everyNth(const std::vector<Plugin>& plugins, int step, int first = 0);

/// A stable sort of the name keys, as computed once per inventory: the same work at every size.
class PlainSort {
public:
    explicit PlainSort(const std::vector<Plugin>& plugins);

    qsizetype sortsPerSample() const { return repeatsPerSample(std::ssize(m_keys)); }
    void sort() const;

private:
    std::vector<QCollatorSortKey> m_keys;
};

/// Ten times the rows no longer fit the caches that held a tenth of them, which slows every pass over
/// them; most of all while other programs share the caches. A plain sort of the same keys in the same
/// rounds shows by how much: beyond its own n log n, that growth is the machine's. The tenfold starts at
/// `sizes[from]`.
double growthLimit(const BySize<Milliseconds>& sort, std::size_t from);

double growth(const BySize<Milliseconds>& times, std::size_t from);

Milliseconds fastestOfThree(const std::function<void()>& work);

/// A home of its own for these plug-ins, such as a list of them. Its set-up scans them through the
/// model, whose harness stops waiting after half a minute; a step that slow fails the bench there.
template <class Home>
std::unique_ptr<Home> madeHome(const std::vector<Plugin>& plugins)
{
    try {
        return std::make_unique<Home>(plugins);
    } catch (const Error& error) {
        throw Error(
            formatString("Setting up %lld plug-ins: %@", {std::ssize(plugins), QString(error.what())}));
    }
}

} // namespace wexla::bench::list
