#include "Harness/Figures.h"
#include "Harness/LargeLibrary.h"
#include "Helpers/Model/ModelHarness.h"
#include "Support/Collation.h"
#include "Support/Collections.h"
#include "WexlaLocalizationKit/FormatString.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace wexla;

namespace {

/// The list is drawn at each size, and its growth is judged over each tenfold. Over the first, the
/// caches take most of what the limit allows, so a quadratic step that makes ten thousand rows up to
/// half as slow again can pass. From ten thousand rows to a hundred thousand such a step grows
/// seventyfold or more, and the rest of the drawing some thirteenfold.
constexpr auto sizes = std::to_array({1000, 10'000, 100'000});
constexpr auto sizeTexts = std::to_array({"1,000", "10,000", "100,000"});
constexpr std::size_t tenThousand = 1;
/// Each sample of the smaller sizes draws as many rows, 5 to 10 ms of work, and one of the largest
/// draws the list once. Samples of about one length are interrupted equally often on a busy machine,
/// and one far above the scheduler's grain is not doubled by one interruption.
constexpr int rowsPerSample = 50'000;
constexpr int rounds = 11;
constexpr int measurementCount = 5;
constexpr auto searches = std::to_array({"", "e", "vintage verb", "nothing like it"});

qsizetype repeatsPerSample(qsizetype size)
{
    return std::max<qsizetype>(1, rowsPerSample / size);
}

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

    qsizetype redrawsPerSample() const { return repeatsPerSample(m_size); }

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

/// A stable sort of the name keys, as computed once per inventory: the same work at every size.
class PlainSort {
public:
    explicit PlainSort(const std::vector<Plugin>& plugins)
        : m_keys(mapped<std::vector<QCollatorSortKey>>(
            plugins, [](const Plugin& plugin) { return Collation::key(plugin.name); }))
    {}

    qsizetype sortsPerSample() const { return repeatsPerSample(std::ssize(m_keys)); }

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

template <class Value>
using BySize = std::array<Value, sizes.size()>;

/// One measurement of every figure, with every figure and its baseline timed in the same rounds.
struct Measurement {
    BySize<bench::Milliseconds> redraw;
    BySize<bench::Milliseconds> sort;
    bench::Milliseconds collatorSort;

    /// Ten times the rows no longer fit the caches that held a tenth of them, which slows every pass
    /// over them; most of all while other programs share the caches. A plain sort of the same keys in
    /// the same rounds shows by how much: beyond its own n log n, that growth is the machine's. The
    /// tenfold starts at `sizes[from]`.
    double growthLimit(std::size_t from) const
    {
        const double small = sizes[from];
        const double large = sizes[from + 1];
        const double nLogN = large * std::log(large) / (small * std::log(small));
        return std::round(15 * std::max(1.0, sort[from + 1] / sort[from] / nLogN) * 10) / 10;
    }

    /// How much of its limit the growth takes.
    double growthShare(std::size_t from) const { return redraw[from + 1] / redraw[from] / growthLimit(from); }
};

/// The lists of the smaller sizes are made afresh; `largest` is that of the largest.
Measurement measure(const BySize<std::vector<Plugin>>& plugins, const BySize<PlainSort>& plainSorts,
                    ListedLibrary& largest)
{
    std::vector<std::unique_ptr<ListedLibrary>> made;
    BySize<ListedLibrary*> libraries{};
    for (std::size_t size = 0; size + 1 < sizes.size(); ++size)
        libraries[size] = made.emplace_back(std::make_unique<ListedLibrary>(plugins[size])).get();
    libraries.back() = &largest;

    QCollator collator(displayLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto names = mapped<QStringList>(plugins[tenThousand], &Plugin::name);

    // Each search and sort key is drawn at every size one after the other, so that all meet the
    // machine alike.
    bench::Rounds timed;
    BySize<std::vector<bench::Rounds::Piece>> redraws;
    for (const char* search : searches) {
        for (const SortKey key : allCases<SortKey>()) {
            for (std::size_t size = 0; size < sizes.size(); ++size) {
                ListedLibrary& library = *libraries[size];
                redraws[size].push_back(timed.add([&library, search, key] { library.redraw(search, key); }));
            }
        }
    }
    const auto collatorSort = timed.add([&] {
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end(), std::cref(collator));
    });
    BySize<bench::Rounds::Piece> sorts{};
    for (std::size_t size = 0; size < sizes.size(); ++size)
        sorts[size] = timed.add([&plainSort = plainSorts[size]] { plainSort.sort(); });
    timed.run(rounds);

    Measurement measured{.collatorSort = timed.median(collatorSort)};
    for (std::size_t size = 0; size < sizes.size(); ++size) {
        measured.redraw[size] = slowestRedraw(timed, redraws[size], *libraries[size]);
        measured.sort[size] = timed.median(sorts[size]) / plainSorts[size].sortsPerSample();
    }
    return measured;
}

/// The measurement in the middle by the figure that `share` gives.
Measurement middle(std::vector<Measurement> measurements,
                   const std::function<double(const Measurement&)>& share)
{
    std::ranges::sort(measurements, {}, share);
    return measurements[measurements.size() / 2];
}

QString listName(std::size_t size)
{
    return formatString("list and counts of %@ plug-ins", {sizeTexts[size]});
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    BySize<std::vector<Plugin>> plugins;
    for (std::size_t size = 0; size < sizes.size(); ++size)
        plugins[size] = bench::makeLibrary(sizes[size]);

    // The keys are made before any list, so that they lie together. Made among the gaps that the
    // lists leave on the heap, those of ten thousand lay over two or three times as many pages and
    // sorted slower for it, while those of a thousand still fit the cache: the sort's growth, and the
    // limit with it, rose by about a tenth.
    const BySize<PlainSort> plainSorts{PlainSort(plugins[0]), PlainSort(plugins[1]), PlainSort(plugins[2])};
    // Making the largest list takes some ten seconds, so every measurement draws the same one.
    ListedLibrary largest(plugins.back());

    // A shared machine changes pace over seconds, and the rows of ten thousand feel it more than those
    // of a thousand, so rounds within one measurement do not even it out. The verdict is that of the
    // measurement in the middle, each made afresh.
    bench::Figures figures;
    std::vector<Measurement> measurements;
    for (int count = 0; count < measurementCount; ++count) {
        const Measurement& made = measurements.emplace_back(measure(plugins, plainSorts, largest));
        for (std::size_t size = 1; size < sizes.size(); ++size) {
            figures.baseline(listName(size), made.redraw[size], formatString("of %@", {sizeTexts[size - 1]}),
                             made.redraw[size - 1]);
            figures.baseline(formatString("plain sort of %@ name keys", {sizeTexts[size]}), made.sort[size],
                             formatString("of %@", {sizeTexts[size - 1]}), made.sort[size - 1]);
        }
    }

    const Measurement byCollator = middle(
        measurements, [](const Measurement& made) { return made.redraw[tenThousand] / made.collatorSort; });
    figures.compare(listName(tenThousand), byCollator.redraw[tenThousand], 2, "one QCollator sort",
                    byCollator.collatorSort);
    for (std::size_t from = 0; from + 1 < sizes.size(); ++from) {
        const Measurement byGrowth =
            middle(measurements, [from](const Measurement& made) { return made.growthShare(from); });
        figures.compare(listName(from + 1), byGrowth.redraw[from + 1], byGrowth.growthLimit(from),
                        formatString("those of %@", {sizeTexts[from]}), byGrowth.redraw[from]);
    }
    return figures.exitStatus();
}
