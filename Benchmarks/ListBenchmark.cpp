#include "Harness/Figures.h"
#include "Harness/LargeLibrary.h"
#include "Helpers/Model/ModelHarness.h"
#include "Support/Collation.h"
#include "Support/Collections.h"

#include <QCoreApplication>

#include <cmath>

using namespace wexla;

namespace {

constexpr int largeSize = 10'000;
constexpr int smallSize = 1000;
constexpr int runs = 21;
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

/// The time of the slowest search, sort key and direction, with the sidebar's counts.
bench::Milliseconds slowestRefresh(const std::vector<Plugin>& plugins)
{
    const test::Scratch scratch;
    test::ModelHarness harness;
    harness.setScanned(plugins);
    harness.publishCatalog(
        mapped<std::vector<test::Release>>(everyNth(plugins, 10), [](const Plugin& plugin) {
            return test::Release{plugin.name, "6.0", *plugin.manufacturer};
        }));
    harness.scan();

    ScanModel& model = harness.model();
    model.hideVendorKey(vendorKeyOf(plugins.back()), "Hide");
    model.hideProducts(everyNth(plugins, 101));
    model.setStarred(everyNth(plugins, 37), true);
    model.setPinned(plugins[1], true);
    model.createNamedList("Mixing", everyNth(plugins, 53));
    if (model.visiblePluginCount() == std::ssize(plugins) || model.effectiveUpdateCount() == 0)
        throw Error("The library lacks hidden plug-ins or updates.");

    // Samples of about one length are interrupted equally often on a busy machine.
    const auto redrawsPerSample = largeSize / std::ssize(plugins);
    bench::Milliseconds slowest{};
    for (const char* search : searches) {
        for (const SortKey key : allCases<SortKey>()) {
            bool ascending = false;
            const auto redraw = [&] {
                for (int count = 0; count < redrawsPerSample; ++count) {
                    ascending = !ascending;
                    model.refresh(Filter::all, search, key, ascending);
                    readSidebar(model);
                }
            };
            slowest = std::max(slowest, bench::medianTime(redraw, runs) / redrawsPerSample);
        }
    }
    return slowest;
}

bench::Milliseconds collatorSort(const std::vector<Plugin>& plugins)
{
    QCollator collator(displayLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto names = mapped<QStringList>(plugins, &Plugin::name);
    const auto sortNames = [&] {
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end(), std::cref(collator));
    };
    return bench::medianTime(sortNames, runs);
}

/// The same work at both sizes: a stable sort of the name keys, as computed once per inventory.
bench::Milliseconds plainSort(const std::vector<Plugin>& plugins)
{
    const auto keys = mapped<std::vector<QCollatorSortKey>>(
        plugins, [](const Plugin& plugin) { return Collation::key(plugin.name); });
    const auto sortsPerSample = largeSize / std::ssize(plugins);
    const auto sort = [&] {
        for (int count = 0; count < sortsPerSample; ++count) {
            std::vector<QCollatorSortKey> sorted = keys;
            std::stable_sort(sorted.begin(), sorted.end());
        }
    };
    return bench::medianTime(sort, runs) / sortsPerSample;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const std::vector<Plugin> large = bench::makeLibrary(largeSize);
    const std::vector<Plugin> small = bench::makeLibrary(smallSize);
    const bench::Milliseconds measured = slowestRefresh(large);

    bench::Figures figures;
    figures.compare("list and counts of 10,000 plug-ins", measured, 2, "one QCollator sort",
                    collatorSort(large));

    // Ten times the rows no longer fit the caches that held a thousand, which slows every pass over
    // them; most of all while other programs share the caches. A plain sort of the same keys shows
    // by how much: beyond its own n log n, that growth is the machine's.
    const bench::Milliseconds largeSort = plainSort(large);
    const bench::Milliseconds smallSort = plainSort(small);
    figures.baseline("plain sort of 10,000 name keys", largeSort, "of 1,000", smallSort);
    const double sortGrowth = largeSort / smallSort;
    const double nLogN = largeSize * std::log(largeSize) / (smallSize * std::log(smallSize));
    const double limit = std::round(15 * std::max(1.0, sortGrowth / nLogN) * 10) / 10;
    figures.compare("list and counts of 10,000 plug-ins", measured, limit, "those of 1,000",
                    slowestRefresh(small));
    return figures.exitStatus();
}
