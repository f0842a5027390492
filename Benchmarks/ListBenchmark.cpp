#include "Harness/Figures.h"
#include "Harness/LargeLibrary.h"
#include "Helpers/Model/ModelHarness.h"
#include "Support/Collation.h"
#include "Support/Collections.h"
#include "Support/Text.h"
#include "Support/Uuid.h"
#include "WexlaLocalizationKit/FormatString.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <tuple>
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

template <class Value>
using BySize = std::array<Value, sizes.size()>;

qsizetype repeatsPerSample(qsizetype size, int rows = rowsPerSample)
{
    return std::max<qsizetype>(1, rows / size);
}

std::vector<Plugin> everyNth(const std::vector<Plugin>& plugins, int step, int first = 0)
{
    int position = 0;
    return filtered(plugins, [&](const Plugin&) { return position++ % step == first; });
}

QStringList productKeys(const std::vector<Plugin>& plugins)
{
    return Text::sorted(mapped<QSet<QString>>(plugins, &Plugin::productKey).values());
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

const QString namedListID = "6F1D2C4B-3A5E-4F70-8B19-2D6C0E9A7B35";

/// What the user has marked, in numbers that grow with the library, as the sidebar's slices read it:
/// stars, a pin, a named list, hidden vendors and products, and snoozed and marked updates among
/// those on offer.
UserData markedUp(const std::vector<Plugin>& plugins, const std::vector<Plugin>& offered)
{
    UserData data;
    data.starred = productKeys(everyNth(plugins, 37));
    data.pinned = {plugins[1].productKey()};
    data.namedLists.push_back({namedListID, "Mixing", productKeys(everyNth(plugins, 53)), Date::now()});
    data.hiddenVendors = mapped<QSet<QString>>(everyNth(plugins, 997), vendorKeyOf);
    data.hiddenVendors.insert(vendorKeyOf(plugins.back()));
    data.hiddenProducts = mapped<QSet<QString>>(everyNth(plugins, 101), &Plugin::productKey);
    for (const Plugin& plugin : everyNth(offered, 3))
        data.snoozedUpdates.insert(plugin.productKey(), "6.0");
    for (const Plugin& plugin : everyNth(offered, 3, 1))
        data.manualUpToDate.insert(plugin.productKey(), *plugin.version);
    return data;
}

/// Refreshes the list for the filter, and returns how many rows it shows.
qsizetype listed(ScanModel& model, const Filter& filter, bool isAscending)
{
    model.refresh(filter, "", SortKey::name, isAscending);
    return std::ssize(model.displayedRows());
}

/// A slice of the library in the sidebar. Choosing it refreshes the list for its filter, and for a
/// screen of its own what that screen asks of the model; it returns what it shows and the count beside
/// it, so that an empty slice is found.
struct Slice {
    QString name;
    std::function<qsizetype(ScanModel&, bool isAscending)> choose;
};

std::vector<Slice> sidebarSlices()
{
    std::vector<Slice> slices{
        {"Starred",
         [](ScanModel& model, bool isAscending) {
             return listed(model, Filter::starred, isAscending) + model.starredCount();
         }},
        {"the named list",
         [](ScanModel& model, bool isAscending) {
             return listed(model, Filter::ofList(namedListID), isAscending)
                    + model.namedListInstalledCount(namedListID).installed;
         }},
        {"Updates",
         [](ScanModel& model, bool isAscending) {
             return listed(model, Filter::updateAvailable, isAscending) + model.effectiveUpdateCount();
         }},
        // The names that the Hidden screen shows.
        {"Hidden",
         [](ScanModel& model, bool isAscending) {
             listed(model, Filter::hiddenVendors, isAscending);
             QStringList names;
             for (const QString& key : Text::sorted(model.hiddenVendors().values()))
                 names.append(model.canonicalVendorName(key));
             for (const QString& key : Text::sorted(model.hiddenProducts().values()))
                 names.append(model.hiddenProductName(key));
             return names.size();
         }},
    };
    for (const PluginFormat format : allCases<PluginFormat>()) {
        slices.push_back({rawValue(format), [format](ScanModel& model, bool isAscending) {
                              return listed(model, Filter::ofFormat(format), isAscending)
                                     + model.count(format);
                          }});
    }
    const std::array<std::tuple<Filter::Kind, const char*, qsizetype (ScanModel::*)() const>, 6> fixed{{
        {Filter::intelOnly, "Intel-only", &ScanModel::intelOnlyCount},
        {Filter::iLok, "iLok", &ScanModel::iLokCount},
        {Filter::duplicates, "Duplicates", &ScanModel::duplicateCount},
        {Filter::immersive, "Immersive", &ScanModel::immersiveCount},
        {Filter::demosTrials, "Demos & Trials", &ScanModel::demosTrialsCount},
        {Filter::installedLongAgo, "Installed 2+ years", &ScanModel::installedLongAgoCount},
    }};
    for (const auto& [kind, name, count] : fixed) {
        slices.push_back({name, [kind, count](ScanModel& model, bool isAscending) {
                              return listed(model, kind, isAscending) + (model.*count)();
                          }});
    }
    return slices;
}

const std::vector<Slice> slices = sidebarSlices();

/// A model of the library with what each slice of the sidebar reads, in a home of its own.
class ListedLibrary {
public:
    explicit ListedLibrary(const std::vector<Plugin>& plugins) : m_size(std::ssize(plugins))
    {
        const std::vector<Plugin> offered = everyNth(plugins, 10);
        m_harness.setScanned(plugins);
        m_harness.publishCatalog(mapped<std::vector<test::Release>>(offered, [](const Plugin& plugin) {
            return test::Release{plugin.name, "6.0", *plugin.manufacturer};
        }));
        // Written before the model starts, as one edit for each snooze would save the file each time.
        m_harness.store().save(markedUp(plugins, offered));
        m_harness.scan();

        const ScanModel& model = m_harness.model();
        if (model.visiblePluginCount() == std::ssize(plugins) || model.effectiveUpdateCount() == 0
            || model.snoozedUpdates().isEmpty() || model.manualUpToDate().isEmpty())
            throw Error("The library lacks hidden plug-ins or updates.");
        for (const Slice& slice : slices)
            choose(slice);
        m_offered = OfferedUpdates(model.library());
    }

    qsizetype redrawsPerSample() const { return repeatsPerSample(m_size); }
    /// A slice shows far fewer rows than the whole library, so a sample chooses it more often.
    qsizetype choicesPerSample() const { return repeatsPerSample(m_size, 8 * rowsPerSample); }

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

    /// One sample of choosing the slice, in both directions in turn.
    void choose(const Slice& slice)
    {
        for (qsizetype count = 0; count < choicesPerSample(); ++count)
            chooseOnce(slice);
    }

    void chooseOnce(const Slice& slice)
    {
        m_isAscending = !m_isAscending;
        if (slice.choose(m_harness.model(), m_isAscending) == 0)
            throw Error("This slice is empty: " + slice.name);
    }

    /// One sample of what any change to the user's marks makes the model find again before the next
    /// list: the rows that the marks pick out, from offered updates that follow the results alone.
    void findMarkedRows()
    {
        for (qsizetype count = 0; count < choicesPerSample(); ++count) {
            const MarkedRows marked(m_harness.model().library(), m_offered);
            if (marked.starredCount() == 0 || marked.pendingUpdate().count(true) == 0)
                throw Error("The marks pick out no rows.");
        }
    }

private:
    qsizetype m_size;
    const test::Scratch m_scratch;
    test::ModelHarness m_harness;
    OfferedUpdates m_offered;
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

/// Ten times the rows no longer fit the caches that held a tenth of them, which slows every pass over
/// them; most of all while other programs share the caches. A plain sort of the same keys in the same
/// rounds shows by how much: beyond its own n log n, that growth is the machine's. The tenfold starts at
/// `sizes[from]`.
double growthLimit(const BySize<bench::Milliseconds>& sort, std::size_t from)
{
    const double small = sizes[from];
    const double large = sizes[from + 1];
    const double nLogN = large * std::log(large) / (small * std::log(small));
    return std::round(15 * std::max(1.0, sort[from + 1] / sort[from] / nLogN) * 10) / 10;
}

double growth(const BySize<bench::Milliseconds>& times, std::size_t from)
{
    return times[from + 1] / times[from];
}

/// One measurement of every figure, with every figure and its baseline timed in the same rounds.
struct Measurement {
    BySize<bench::Milliseconds> redraw;
    /// For each slice of `slices`.
    std::vector<BySize<bench::Milliseconds>> chosen;
    BySize<bench::Milliseconds> markedRows;
    BySize<bench::Milliseconds> sort;
    bench::Milliseconds collatorSort;
};

/// A time at each size whose growth is judged, and what one sample of it at a first look draws.
struct GrowthFigure {
    std::function<QString(std::size_t size)> name;
    /// Returns how many times it drew the list.
    std::function<qsizetype(ListedLibrary&)> sample;
    /// How many samples of that kind a round of a measurement takes at each size.
    qsizetype piecesPerMeasurement;
    std::function<BySize<bench::Milliseconds>(const Measurement&)> times;

    /// How much of its limit the growth takes.
    double share(const Measurement& measured, std::size_t from) const
    {
        return growth(times(measured), from) / growthLimit(measured.sort, from);
    }
};

QString listName(std::size_t size)
{
    return formatString("list and counts of %@ plug-ins", {sizeTexts[size]});
}

/// After any change to the user's marks the model finds the rows that they pick out, once, before the
/// next list. That is a lookup of each marked key in tables of the whole library, and lookups slow down
/// far more than a sort as those tables leave the processor's caches: over a tenfold they grow twenty-
/// to thirtyfold without any fault, past what the growth rule allows. So what a change costs is held to
/// the time of one list of the whole library of that size instead. Clean code takes a tenth of it at a
/// thousand plug-ins and half at a hundred thousand; a search of the marks for each row takes several
/// lists' time.
constexpr double markedRowsLimit = 1;

QString markedRowsName(std::size_t size)
{
    return formatString("the rows that the marks pick out of %@ plug-ins", {sizeTexts[size]});
}

std::vector<GrowthFigure> growthFigures()
{
    std::vector<GrowthFigure> figures{{
        .name = listName,
        .sample =
            [](ListedLibrary& library) {
                library.redraw("", SortKey::name);
                return library.redrawsPerSample();
            },
        .piecesPerMeasurement = std::ssize(searches) * std::ssize(allCases<SortKey>()),
        .times = [](const Measurement& measured) { return measured.redraw; },
    }};
    for (std::size_t index = 0; index < slices.size(); ++index) {
        figures.push_back({
            .name =
                [index](std::size_t size) {
                    return formatString("%@ of %@ plug-ins", {slices[index].name, sizeTexts[size]});
                },
            .sample =
                [index](ListedLibrary& library) {
                    library.choose(slices[index]);
                    return library.choicesPerSample();
                },
            .piecesPerMeasurement = 1,
            .times = [index](const Measurement& measured) { return measured.chosen[index]; },
        });
    }
    return figures;
}

/// The lists of the smaller sizes are made afresh; `largest` is that of the largest.
struct Libraries {
    Libraries(const BySize<std::vector<Plugin>>& plugins, ListedLibrary& largest)
    {
        for (std::size_t size = 0; size + 1 < sizes.size(); ++size)
            at[size] = made.emplace_back(std::make_unique<ListedLibrary>(plugins[size])).get();
        at.back() = &largest;
    }

    std::vector<std::unique_ptr<ListedLibrary>> made;
    BySize<ListedLibrary*> at{};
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

Measurement measure(const BySize<std::vector<Plugin>>& plugins, const BySize<PlainSort>& plainSorts,
                    ListedLibrary& largest)
{
    const Libraries libraries(plugins, largest);

    QCollator collator(displayLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto names = mapped<QStringList>(plugins[tenThousand], &Plugin::name);

    // Each search and sort key, and each slice, is drawn at every size one after the other, so that
    // all meet the machine alike.
    bench::Rounds timed;
    BySize<std::vector<bench::Rounds::Piece>> redraws;
    for (const char* search : searches) {
        for (const SortKey key : allCases<SortKey>()) {
            for (std::size_t size = 0; size < sizes.size(); ++size) {
                ListedLibrary& library = *libraries.at[size];
                redraws[size].push_back(timed.add([&library, search, key] { library.redraw(search, key); }));
            }
        }
    }
    std::vector<BySize<bench::Rounds::Piece>> choices;
    for (const Slice& slice : slices) {
        BySize<bench::Rounds::Piece>& pieces = choices.emplace_back();
        // Choosing a slice replaces the list that the model shows. That of another slice, perhaps the
        // whole library, leaves the heap and the caches as that one needs them: at the largest size, where
        // a sample has only a few choices, they took up to twice as long as choices in a row. So each
        // sample starts after an untimed one.
        for (std::size_t size = 0; size < sizes.size(); ++size) {
            ListedLibrary& library = *libraries.at[size];
            pieces[size] = timed.addPrepared([&library, &slice] { library.choose(slice); },
                                             [&library, &slice] { library.choose(slice); });
        }
    }
    BySize<bench::Rounds::Piece> markings{};
    for (std::size_t size = 0; size < sizes.size(); ++size)
        markings[size] = timed.add([&library = *libraries.at[size]] { library.findMarkedRows(); });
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
        const ListedLibrary& library = *libraries.at[size];
        measured.redraw[size] = slowestRedraw(timed, redraws[size], library);
        measured.sort[size] = timed.median(sorts[size]) / plainSorts[size].sortsPerSample();
    }
    for (std::size_t size = 0; size < sizes.size(); ++size)
        measured.markedRows[size] = timed.median(markings[size]) / libraries.at[size]->choicesPerSample();
    for (const BySize<bench::Rounds::Piece>& pieces : choices) {
        BySize<bench::Milliseconds>& times = measured.chosen.emplace_back();
        for (std::size_t size = 0; size < sizes.size(); ++size)
            times[size] = timed.median(pieces[size]) / libraries.at[size]->choicesPerSample();
    }
    return measured;
}

bench::Milliseconds fastestOfThree(const std::function<void()>& work)
{
    bench::Milliseconds fastest = bench::Milliseconds::max();
    for (int count = 0; count < 3; ++count) {
        const auto start = std::chrono::steady_clock::now();
        work();
        fastest = std::min<bench::Milliseconds>(fastest, std::chrono::steady_clock::now() - start);
    }
    return fastest;
}

/// A quadratic step in the refresh takes seconds a sample at the largest size, so that the measurements
/// would take ten minutes or more. Before them, the fastest of three samples of each figure at each
/// size, smallest first, gives a first look at its growth. Clean code takes well under three times its
/// limit there, and a growth this far past it misses in every measurement: the bench stops with it. So
/// it does when a growth is past its limit at all and the measurements would take this long.
constexpr double farPastLimit = 3;
constexpr bench::Milliseconds measurementsBudget = std::chrono::minutes(10);

void reportNotMeasuredFurther(const QString& reason)
{
    std::cout << "      " << reason.toStdString() << ", at a first look: not measured further" << std::endl;
}

void reportFirstLook(bench::Figures& figures, const GrowthFigure& figure,
                     const BySize<bench::Milliseconds>& times, const BySize<bench::Milliseconds>& sort,
                     std::size_t from, const QString& reason)
{
    figures.compare(figure.name(from + 1), times[from + 1], growthLimit(sort, from),
                    formatString("those of %@", {sizeTexts[from]}), times[from]);
    reportNotMeasuredFurther(reason);
}

bool isFarPastAtFirstLook(bench::Figures& figures, const std::vector<GrowthFigure>& growthFigures,
                          const BySize<std::vector<Plugin>>& plugins, const BySize<PlainSort>& plainSorts,
                          ListedLibrary& largest)
{
    const Libraries libraries(plugins, largest);
    BySize<bench::Milliseconds> sort;
    for (std::size_t size = 0; size < sizes.size(); ++size)
        sort[size] = fastestOfThree([&] { plainSorts[size].sort(); }) / plainSorts[size].sortsPerSample();

    std::vector<BySize<bench::Milliseconds>> times(growthFigures.size());
    bench::Milliseconds measurementsTime{};
    for (std::size_t size = 0; size < sizes.size(); ++size) {
        ListedLibrary& library = *libraries.at[size];
        for (std::size_t index = 0; index < growthFigures.size(); ++index) {
            const GrowthFigure& figure = growthFigures[index];
            qsizetype drawn = 0;
            const bench::Milliseconds sample = fastestOfThree([&] { drawn = figure.sample(library); });
            times[index][size] = sample / drawn;
            measurementsTime +=
                sample * double(figure.piecesPerMeasurement * (rounds + 1) * measurementCount);
            if (size > 0 && growth(times[index], size - 1) > farPastLimit * growthLimit(sort, size - 1)) {
                reportFirstLook(figures, figure, times[index], sort, size - 1,
                                formatString("more than %g times its limit", {farPastLimit}));
                return true;
            }
        }
        const bench::Milliseconds marking = fastestOfThree([&] { library.findMarkedRows(); });
        measurementsTime += marking * double((rounds + 1) * measurementCount);
        const bench::Milliseconds markedRows = marking / library.choicesPerSample();
        // The list of the whole library is the first figure.
        const bench::Milliseconds list = times.front()[size];
        if (markedRows / list > farPastLimit * markedRowsLimit) {
            figures.compare(markedRowsName(size), markedRows, markedRowsLimit, listName(size), list);
            reportNotMeasuredFurther(formatString("more than %g times its limit", {farPastLimit}));
            return true;
        }
    }
    if (measurementsTime < measurementsBudget)
        return false;

    double worstShare = 0;
    std::pair<std::size_t, std::size_t> worst;
    for (std::size_t index = 0; index < growthFigures.size(); ++index) {
        for (std::size_t from = 0; from + 1 < sizes.size(); ++from) {
            const double share = growth(times[index], from) / growthLimit(sort, from);
            if (share > worstShare)
                std::tie(worstShare, worst) = std::tuple(share, std::pair(index, from));
        }
    }
    if (worstShare <= 1)
        return false;
    reportFirstLook(figures, growthFigures[worst.first], times[worst.first], sort, worst.second,
                    formatString("past its limit, and the measurements would take %.0f minutes",
                                 {measurementsTime / std::chrono::minutes(1)}));
    return true;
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

    bench::Figures figures;
    const std::vector<GrowthFigure> growthFigures = ::growthFigures();
    if (isFarPastAtFirstLook(figures, growthFigures, plugins, plainSorts, largest))
        return figures.exitStatus();

    // A shared machine changes pace over seconds, and the rows of ten thousand feel it more than those
    // of a thousand, so rounds within one measurement do not even it out. The verdict is that of the
    // measurement in the middle, each made afresh.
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
    for (const GrowthFigure& figure : growthFigures) {
        for (std::size_t from = 0; from + 1 < sizes.size(); ++from) {
            const Measurement byGrowth =
                middle(measurements, [&](const Measurement& made) { return figure.share(made, from); });
            figures.compare(figure.name(from + 1), figure.times(byGrowth)[from + 1],
                            growthLimit(byGrowth.sort, from), formatString("those of %@", {sizeTexts[from]}),
                            figure.times(byGrowth)[from]);
        }
    }
    for (std::size_t size = 0; size < sizes.size(); ++size) {
        const Measurement byShare = middle(measurements, [size](const Measurement& made) {
            return made.markedRows[size] / made.redraw[size];
        });
        figures.compare(markedRowsName(size), byShare.markedRows[size], markedRowsLimit, listName(size),
                        byShare.redraw[size]);
    }
    return figures.exitStatus();
}
