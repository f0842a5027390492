#include "Harness/Figures.h"
#include "Harness/LargeLibrary.h"
#include "Helpers/Model/ModelHarness.h"
#include "Support/Collation.h"
#include "Support/Collections.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace wexla;

namespace {

constexpr int largeSize = 10'000;
constexpr int smallSize = 1000;
/// Each sample of either size draws as many rows, 5 to 10 ms of work. Samples of about one length are
/// interrupted equally often on a busy machine, and one far above the scheduler's grain is not doubled
/// by one interruption.
constexpr int rowsPerSample = 50'000;
constexpr int rounds = 11;
constexpr int measurementCount = 5;
constexpr auto searches = std::to_array({"", "e", "vintage verb", "nothing like it"});

std::vector<Plugin> everyNth(const std::vector<Plugin>& plugins, int step)
{
    int position = 0;
    return filtered(plugins, [&](const Plugin&) { return position++ % step == 0; });
}

void readSidebar(const ScanModel& model)
{
    qsizetype sum = model.visiblePluginCount() + model.starredCount() + model.intelOnlyCount()
                    + model.iLokCount() + model.duplicateCount() + model.demosTrialsCount()
                    + model.installedLongAgoCount() + model.immersiveCount() + model.effectiveUpdateCount();
    for (const PluginFormat format : allCases<PluginFormat>())
        sum += model.count(format);
    for (const NamedList& list : model.namedLists())
        sum += model.namedListInstalledCount(list.id).installed;
    if (sum == 0)
        throw Error("The sidebar is empty.");
}

/// A model of the library with hidden plug-ins, stars, a pin, a named list and updates, in a home
/// of its own.
class ListedLibrary {
public:
    explicit ListedLibrary(const std::vector<Plugin>& plugins) : m_size(std::ssize(plugins))
    {
        m_harness.setScanned(plugins);
        m_harness.publishCatalog(
            mapped<std::vector<test::Release>>(everyNth(plugins, 10), [](const Plugin& plugin) {
                return test::Release{plugin.name, "6.0", *plugin.manufacturer};
            }));
        m_harness.scan();

        ScanModel& model = m_harness.model();
        model.hideVendorKey(vendorKeyOf(plugins.back()), "Hide");
        model.hideProducts(everyNth(plugins, 101));
        model.setStarred(everyNth(plugins, 37), true);
        model.setPinned(plugins[1], true);
        model.createNamedList("Mixing", everyNth(plugins, 53));
        if (model.visiblePluginCount() == std::ssize(plugins) || model.effectiveUpdateCount() == 0)
            throw Error("The library lacks hidden plug-ins or updates.");
    }

    qsizetype redrawsPerSample() const { return rowsPerSample / m_size; }

    /// One sample: the list in both directions in turn, with the sidebar's counts each time.
    void redraw(const QString& search, SortKey key)
    {
        ScanModel& model = m_harness.model();
        for (qsizetype count = 0; count < redrawsPerSample(); ++count) {
            m_isAscending = !m_isAscending;
            model.refresh(Filter::all, search, key, m_isAscending);
            readSidebar(model);
        }
    }

private:
    qsizetype m_size;
    const test::Scratch m_scratch;
    test::ModelHarness m_harness;
    bool m_isAscending = false;
};

/// A stable sort of the name keys, as computed once per inventory: the same work at both sizes.
class PlainSort {
public:
    explicit PlainSort(const std::vector<Plugin>& plugins)
        : m_keys(mapped<std::vector<QCollatorSortKey>>(
            plugins, [](const Plugin& plugin) { return Collation::key(plugin.name); }))
    {}

    qsizetype sortsPerSample() const { return rowsPerSample / std::ssize(m_keys); }

    void sort() const
    {
        for (qsizetype count = 0; count < sortsPerSample(); ++count) {
            std::vector<QCollatorSortKey> sorted = m_keys;
            std::stable_sort(sorted.begin(), sorted.end());
        }
    }

private:
    std::vector<QCollatorSortKey> m_keys;
};

/// The slowest of the pieces' medians, for one drawing of the list.
bench::Milliseconds slowestRedraw(const bench::Rounds& timed, const std::vector<bench::Rounds::Piece>& pieces,
                                  const ListedLibrary& library)
{
    bench::Milliseconds slowest{};
    for (const bench::Rounds::Piece piece : pieces)
        slowest = std::max(slowest, timed.median(piece));
    return slowest / library.redrawsPerSample();
}

/// One measurement of both figures, with every figure and its baseline timed in the same rounds.
struct Measurement {
    bench::Milliseconds largeRedraw;
    bench::Milliseconds smallRedraw;
    bench::Milliseconds collatorSort;
    bench::Milliseconds largeSort;
    bench::Milliseconds smallSort;

    /// Ten times the rows no longer fit the caches that held a thousand, which slows every pass over
    /// them; most of all while other programs share the caches. A plain sort of the same keys in the
    /// same rounds shows by how much: beyond its own n log n, that growth is the machine's.
    double growthLimit() const
    {
        const double nLogN = largeSize * std::log(largeSize) / (smallSize * std::log(smallSize));
        return std::round(15 * std::max(1.0, largeSort / smallSort / nLogN) * 10) / 10;
    }

    /// How much of its limit the growth takes.
    double growthShare() const { return largeRedraw / smallRedraw / growthLimit(); }
};

Measurement measure(const std::vector<Plugin>& largePlugins, const std::vector<Plugin>& smallPlugins,
                    const PlainSort& largeSort, const PlainSort& smallSort)
{
    ListedLibrary large(largePlugins);
    ListedLibrary small(smallPlugins);

    QCollator collator(displayLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto names = mapped<QStringList>(largePlugins, &Plugin::name);

    // Each search and sort key is drawn at both sizes one after the other, so that both meet the
    // machine alike.
    bench::Rounds timed;
    std::vector<bench::Rounds::Piece> largeRedraws;
    std::vector<bench::Rounds::Piece> smallRedraws;
    for (const char* search : searches) {
        for (const SortKey key : allCases<SortKey>()) {
            largeRedraws.push_back(timed.add([&, search, key] { large.redraw(search, key); }));
            smallRedraws.push_back(timed.add([&, search, key] { small.redraw(search, key); }));
        }
    }
    const auto collatorSort = timed.add([&] {
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end(), std::cref(collator));
    });
    const auto largeSorts = timed.add([&] { largeSort.sort(); });
    const auto smallSorts = timed.add([&] { smallSort.sort(); });
    timed.run(rounds);

    return {.largeRedraw = slowestRedraw(timed, largeRedraws, large),
            .smallRedraw = slowestRedraw(timed, smallRedraws, small),
            .collatorSort = timed.median(collatorSort),
            .largeSort = timed.median(largeSorts) / largeSort.sortsPerSample(),
            .smallSort = timed.median(smallSorts) / smallSort.sortsPerSample()};
}

/// The measurement in the middle by the figure that `share` gives.
Measurement middle(std::vector<Measurement> measurements,
                   const std::function<double(const Measurement&)>& share)
{
    std::ranges::sort(measurements, {}, share);
    return measurements[measurements.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const std::vector<Plugin> largePlugins = bench::makeLibrary(largeSize);
    const std::vector<Plugin> smallPlugins = bench::makeLibrary(smallSize);
    // The keys are made before any list, so that they lie together. Made among the gaps that the
    // lists leave on the heap, those of ten thousand lay over two or three times as many pages and
    // sorted slower for it, while those of a thousand still fit the cache: the sort's growth, and the
    // limit with it, rose by about a tenth.
    const PlainSort largeSort(largePlugins);
    const PlainSort smallSort(smallPlugins);

    // A shared machine changes pace over seconds, and the rows of ten thousand feel it more than those
    // of a thousand, so rounds within one measurement do not even it out. The verdict is that of the
    // measurement in the middle, each made afresh.
    bench::Figures figures;
    std::vector<Measurement> measurements;
    for (int count = 0; count < measurementCount; ++count) {
        const Measurement& made =
            measurements.emplace_back(measure(largePlugins, smallPlugins, largeSort, smallSort));
        figures.baseline("list and counts of 10,000 plug-ins", made.largeRedraw, "of 1,000",
                         made.smallRedraw);
        figures.baseline("plain sort of 10,000 name keys", made.largeSort, "of 1,000", made.smallSort);
    }

    const Measurement byCollator =
        middle(measurements, [](const Measurement& made) { return made.largeRedraw / made.collatorSort; });
    figures.compare("list and counts of 10,000 plug-ins", byCollator.largeRedraw, 2, "one QCollator sort",
                    byCollator.collatorSort);
    const Measurement byGrowth = middle(measurements, &Measurement::growthShare);
    figures.compare("list and counts of 10,000 plug-ins", byGrowth.largeRedraw, byGrowth.growthLimit(),
                    "those of 1,000", byGrowth.smallRedraw);
    return figures.exitStatus();
}
