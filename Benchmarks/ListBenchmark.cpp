#include "Harness/Figures.h"
#include "Harness/LargeLibrary.h"
#include "Helpers/Model/ModelHarness.h"
#include "Support/Collation.h"
#include "Support/Collections.h"

#include <QCoreApplication>

using namespace wexla;

namespace {

constexpr int largeSize = 10'000;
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

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const std::vector<Plugin> large = bench::makeLibrary(largeSize);
    const bench::Milliseconds measured = slowestRefresh(large);

    bench::Figures figures;
    figures.compare("list and counts of 10,000 plug-ins", measured, 2, "one QCollator sort",
                    collatorSort(large));
    figures.compare("list and counts of 10,000 plug-ins", measured, 15, "those of 1,000",
                    slowestRefresh(bench::makeLibrary(1000)));
    return figures.exitStatus();
}
