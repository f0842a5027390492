#include "List/WholeSteps.h"

#include "Helpers/Disks.h"
#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Scratch.h"
#include "PluginScanCore/FileOperations/Quarantine.h"
#include "Support/Paths.h"

#include <chrono>
#include <optional>

namespace wexla::bench::list {
namespace {

/// What a click runs through the model, whole, in a home of its own: a move to Unused of one bundle, and
/// of a batch of a hundredth of the library, with Unused already holding the records of a fiftieth; and a
/// new list from a selection of a tenth. Each is undone before the next, so that every sample starts
/// from the same library; only the Undo of the batch is timed.
class WholeSteps {
public:
    explicit WholeSteps(std::vector<Plugin> plugins) : m_selection(everyNth(plugins, 10))
    {
        // Only the moved bundles are files, and they lie in this home.
        const auto size = std::ssize(plugins);
        for (qsizetype index = 7; index < size; index += 100) {
            Plugin& plugin = plugins[index];
            plugin.path = test::writeBundle(test::scratchPath(
                formatString("installed/%lld/%@", {index, Paths::lastComponent(plugin.path)})));
            m_batch.push_back(plugin);
        }
        m_one = {m_batch[m_batch.size() / 2]};

        // Written before the model starts, which reads the manifest then.
        std::vector<QuarantineRecord> earlier;
        for (qsizetype index = 0; index < size / 50; ++index) {
            earlier.push_back(Quarantine::recordOf({.name = "Earlier",
                                                    .path = test::writeBundle(test::scratchPath(formatString(
                                                        "earlier/%lld/Earlier.vst3", {index})))}));
        }
        if (std::ssize(Quarantine().moveAllToUnused(earlier, Date::now(), {})) != size / 50)
            throw Error("Unused lacks its earlier records.");
        m_harness.setScanned(plugins);
        m_harness.scan();
    }

    qsizetype batchSize() const { return std::ssize(m_batch); }
    qsizetype recordCount() { return std::ssize(m_harness.model().unused()); }

    Milliseconds moveOne()
    {
        const Milliseconds time = moved(m_one);
        m_harness.undo();
        return time;
    }

    /// The move of the batch, and its Undo with the scan that finds its bundles again.
    std::pair<Milliseconds, Milliseconds> moveBatchAndUndo()
    {
        const Milliseconds move = moved(m_batch);
        return {move, timed([&] { m_harness.undo(); })};
    }

    qsizetype selectionSize() const { return std::ssize(m_selection); }

    Milliseconds makeList()
    {
        ScanModel& model = m_harness.model();
        std::optional<QString> id;
        const Milliseconds time = timed([&] { id = model.createNamedList("Picked", m_selection); });
        if (!id || model.namedListInstalledCount(*id).installed == 0)
            throw Error("The new list is empty.");
        m_harness.undo();
        return time;
    }

private:
    Milliseconds moved(const std::vector<Plugin>& plugins)
    {
        ScanModel& model = m_harness.model();
        const auto records = std::ssize(model.unused());
        // The move ends off the main thread; the step is whole once the inventory has changed too.
        const Milliseconds time = timed([&] {
            model.performMoveToUnused(plugins, "Move");
            m_harness.settle();
        });
        if (model.lastError() || std::ssize(model.unused()) != records + std::ssize(plugins))
            throw Error("The move to Unused failed: "
                        + model.lastError().value_or(
                            formatString("%lld records before, %lld after, of %lld bundles",
                                         {records, std::ssize(model.unused()), std::ssize(plugins)})));
        return time;
    }

    static Milliseconds timed(const std::function<void()>& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::steady_clock::now() - start;
    }

    const test::Scratch m_scratch;
    test::ModelHarness m_harness;
    std::vector<Plugin> m_batch;
    std::vector<Plugin> m_one;
    std::vector<Plugin> m_selection;
};

} // namespace

void judgeWholeSteps(Figures& figures, const BySize<std::vector<Plugin>>& plugins,
                     const BySize<PlainSort>& plainSorts)
{
    constexpr int repeats = 3;
    enum Kind { one, batch, undo, list };
    constexpr std::array kinds{"a move to Unused of one bundle", "a move to Unused of %@",
                               "the Undo of a move to Unused of %@", "a new list of %@"};
    std::array<BySize<Milliseconds>, kinds.size()> times;
    BySize<Milliseconds> sort;
    BySize<QString> shapes;
    BySize<QString> batchNames;
    BySize<QString> selectionNames;
    for (std::size_t size = 0; size < sizes.size(); ++size) {
        const std::unique_ptr<WholeSteps> moves = madeHome<WholeSteps>(plugins[size]);
        shapes[size] =
            formatString("%lld records in Unused, %@ plug-ins", {moves->recordCount(), sizeTexts[size]});
        batchNames[size] = formatString("%lld bundles", {moves->batchSize()});
        selectionNames[size] = formatString("%lld selected plug-ins", {moves->selectionSize()});
        for (auto& kind : times)
            kind[size] = Milliseconds::max();
        const auto keepFastest = [&](Kind kind, Milliseconds time) {
            times[kind][size] = std::min(times[kind][size], time);
        };
        for (int repeat = 0; repeat < repeats; ++repeat) {
            keepFastest(one, moves->moveOne());
            const auto [move, itsUndo] = moves->moveBatchAndUndo();
            keepFastest(batch, move);
            keepFastest(undo, itsUndo);
            keepFastest(list, moves->makeList());
        }
        sort[size] = fastestOfThree([&] { plainSorts[size].sort(); }) / plainSorts[size].sortsPerSample();
    }
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        for (std::size_t from = 0; from < tenfolds; ++from) {
            const auto name = [&](std::size_t size) {
                const QString& shape = kind == list ? selectionNames[size] : batchNames[size];
                return formatString("%@, %@", {formatString(kinds[kind], {shape}), shapes[size]});
            };
            // Over the first tenfold the disk's own costs and the fixed work of a change take most of the
            // time, and one move of ten bundles swings too far to judge by.
            if (from == tenThousand)
                figures.compare(name(from + 1), times[kind][from + 1], growthLimit(sort, from),
                                formatString("that of %@", {name(from)}), times[kind][from]);
            else
                figures.baseline(name(from + 1), times[kind][from + 1],
                                 formatString("that of %@", {name(from)}), times[kind][from]);
        }
    }
}

} // namespace wexla::bench::list
