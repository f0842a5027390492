#include "Harness/Figures.h"
#include "Harness/LargeLibrary.h"
#include "Helpers/Disks.h"
#include "Helpers/Model/ModelHarness.h"
#include "List/Sizes.h"
#include "List/WholeSteps.h"
#include "PluginScanCore/FileOperations/DownloadsCleaner.h"
#include "PluginScanCore/Updates/ProductVerification.h"
#include "QuendrelApp/Updates/UpdateRows.h"
#include "Support/Collation.h"
#include "Support/Collections.h"
#include "Support/Paths.h"
#include "Support/Text.h"
#include "Support/Uuid.h"
#include "WexlaLocalizationKit/FormatString.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <memory>
#include <tuple>
#include <vector>

using namespace wexla;
using namespace wexla::bench::list;

namespace {

constexpr int rounds = 11;
constexpr int measurementCount = 5;
constexpr auto searches = std::to_array({"", "e", "vintage verb", "nothing like it"});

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
/// stars, pins, named lists, hidden vendors and products, and snoozed and marked updates among those
/// on offer. A step that visits each pin or list for each other one, or each row for each, would look
/// linear if their number stayed the same.
UserData markedUp(const std::vector<Plugin>& plugins, const std::vector<Plugin>& offered)
{
    UserData data;
    data.starred = productKeys(everyNth(plugins, 37));
    data.pinned = productKeys(everyNth(plugins, 211, 1));
    data.namedLists.push_back({namedListID, "Mixing", productKeys(everyNth(plugins, 53)), Date::now()});
    // And one small list for every five hundred plug-ins.
    const auto size = std::ssize(plugins);
    for (qsizetype list = 0; list < size / 500; ++list) {
        std::vector<Plugin> members;
        for (qsizetype member = 0; member < 5; ++member)
            members.push_back(plugins[(list * 53 + member * 7919) % size]);
        data.namedLists.push_back(
            {newUuid(), "Set " + QString::number(list + 1), productKeys(members), Date::now()});
    }
    // Not the vendors that grow with the library, whose rows the lists would no longer show.
    const auto hiddenVendors = filtered(concatenated(everyNth(plugins, 997), std::vector{plugins.back()}),
                                        std::not_fn(bench::hasGrowingVendor));
    data.hiddenVendors = mapped<QSet<QString>>(hiddenVendors, vendorKeyOf);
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
    explicit ListedLibrary(const std::vector<Plugin>& plugins)
        : m_plugins(plugins), m_size(std::ssize(plugins))
    {
        // A move to Unused of a few bundles from all over the library.
        for (qsizetype moved = 0; moved < 10; ++moved)
            m_movedPaths.insert(plugins[moved * m_size / 10].path);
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
        m_changed = model.library().inventory.without(m_movedPaths);
        writeInstallers();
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

    /// The Updates screen's own rows, as it makes them whenever the model changes: the pending and the
    /// set-aside products, in vendor groups, with the count of each format.
    qsizetype showUpdates()
    {
        const ScanModel& model = m_harness.model();
        for (qsizetype count = 0; count < redrawsPerSample(); ++count) {
            const std::vector<UpdateRow> rows = computeRows(model.library(), model.markedRows());
            const std::vector<SuppressedRow> setAside =
                computeSuppressedRows(model.library(), model.markedRows());
            const std::vector<UpdateVendorGroup> groups = groupedByVendor(withFormat(rows, std::nullopt));
            if (groups.empty() || formatCounts(rows).isEmpty() || suppressedSummary(setAside).isEmpty()
                || setAside.empty())
                throw Error("The Updates screen lacks pending or set-aside updates.");
        }
        return redrawsPerSample();
    }

    /// One sample of what a change to the update results, or a tick of "Hide paid upgrades", makes the
    /// model find again before it finds the rows that the marks pick out.
    qsizetype findOfferedUpdates()
    {
        for (qsizetype count = 0; count < redrawsPerSample(); ++count) {
            const OfferedUpdates offered(m_harness.model().library());
            if (offered.rows().count(true) == 0)
                throw Error("No update is on offer.");
        }
        return redrawsPerSample();
    }

    /// A build takes a tenth of a second at ten thousand plug-ins, so a sample at the smaller sizes builds
    /// as many plug-ins as twenty thousand of them, and one at the largest builds once.
    qsizetype buildsPerSample() const { return repeatsPerSample(m_size, 20'000); }

    /// One sample of the inventory that a scan builds: duplicates, the index, the sorts and the fixed
    /// slices.
    qsizetype build() const
    {
        for (qsizetype count = 0; count < buildsPerSample(); ++count) {
            if (std::ssize(Inventory(m_plugins).rows()) != m_size)
                throw Error("The inventory lost plug-ins.");
        }
        return buildsPerSample();
    }

    /// One sample of the inventory that a move of a few bundles leaves, which is made again as a scan's
    /// but for the sorts.
    qsizetype move()
    {
        for (qsizetype count = 0; count < buildsPerSample(); ++count) {
            if (std::ssize(m_harness.model().library().inventory.without(m_movedPaths).rows())
                != m_size - m_movedPaths.size())
                throw Error("The move left other plug-ins.");
        }
        return buildsPerSample();
    }

    /// Each of the steps below takes tens of lists or more, so a sample at the smaller sizes takes as many
    /// rows as five thousand plug-ins, and one at the larger takes the step once.
    qsizetype stepsPerSample() const { return repeatsPerSample(m_size, 5000); }

    /// One sample of the summary of the products that the checks have verified, which the model makes
    /// again after every check and every change of the inventory.
    qsizetype summarizeVerification()
    {
        const ScanModel& model = m_harness.model();
        for (qsizetype count = 0; count < stepsPerSample(); ++count) {
            if (ProductVerification::summarize(model.plugins(), model.updates(), true).verified.empty())
                throw Error("The checks verified no product.");
        }
        return stepsPerSample();
    }

    /// A real Downloads folder holds some hundreds of files, whatever the size of the library.
    static constexpr int installerCount = 201;
    qsizetype downloadsScansPerSample() const { return repeatsPerSample(m_size, 2000); }

    /// One sample of the Downloads scan, which matches each installer to the library's plug-ins.
    qsizetype scanDownloads() const
    {
        const DownloadsCleaner cleaner(QStringList{m_downloads});
        for (qsizetype count = 0; count < downloadsScansPerSample(); ++count) {
            const std::vector<DownloadsItem> items = cleaner.scan(m_plugins);
            if (std::ssize(items) != installerCount
                || std::ranges::count_if(items, [](const DownloadsItem& item) {
                       return item.matchedPlugin.has_value();
                   }) < installerCount / 2)
                throw Error("The Downloads scan missed installers.");
        }
        return downloadsScansPerSample();
    }

    /// One sample of the index of the rows, which every change of the inventory makes again.
    qsizetype indexRows()
    {
        const PluginRows& rows = m_harness.model().rows();
        for (qsizetype count = 0; count < stepsPerSample(); ++count) {
            if (RowIndex(rows).vendorCount() == 0)
                throw Error("The index lacks vendors.");
        }
        return stepsPerSample();
    }

    /// One sample of the update results that a move of a few bundles carries over to what it leaves, as
    /// every scan and every move does.
    qsizetype carryUpdates()
    {
        const Library& library = m_harness.model().library();
        for (qsizetype count = 0; count < stepsPerSample(); ++count) {
            DepartedUpdates departed;
            if (carriedOverUpdates(library.inventory, m_changed, library.updates, departed).isEmpty()
                || departed.isEmpty())
                throw Error("No update was carried over.");
        }
        return stepsPerSample();
    }

private:
    /// Installers of plug-ins all over the library, and of other programs.
    void writeInstallers()
    {
        const char* const kinds[] = {".dmg", ".pkg", ".zip"};
        for (int file = 0; file < installerCount; ++file) {
            const QString name =
                file % 4 == 3 ? formatString("Setup Tool %d", {file})
                              : formatString("%@ v2_1_%d", {m_plugins[(file * 7919) % m_size].name, file});
            test::writeFile(Paths::join(m_downloads, name + kinds[file % 3]));
        }
    }

    const std::vector<Plugin>& m_plugins;
    qsizetype m_size;
    QSet<QString> m_movedPaths;
    const test::Scratch m_scratch;
    test::ModelHarness m_harness;
    OfferedUpdates m_offered;
    Inventory m_changed;
    const QString m_downloads = test::scratchPath("Downloads");
    bool m_isAscending = false;
};

/// A growth over one tenfold, beside its limit in the same round.
struct Growth {
    bench::Milliseconds small;
    bench::Milliseconds large;
    double limit = 0;

    double share() const { return large / small / limit; }
};

/// A figure's samples at each size, each with a sample of the plain sort of that size beside it.
struct Paired {
    BySize<bench::Rounds::Piece> figure{};
    BySize<bench::Rounds::Piece> sort{};
    /// What one sample of the figure at each size does, such as lists drawn, as the samples count it.
    std::shared_ptr<BySize<qsizetype>> units = std::make_shared<BySize<qsizetype>>();
};

/// Load on a shared machine comes and goes within a round, and slows what lies outside the caches most:
/// the rows of a hundred thousand more than those of ten thousand, and the sort with them. So each
/// sample of a figure has its own sample of the sort beside it, and each round gives a growth and its
/// limit from the same moments. The round in the middle by share stands for the measurement.
std::array<Growth, tenfolds> judged(const bench::Rounds& timed, const Paired& paired,
                                    const BySize<PlainSort>& plainSorts)
{
    std::array<Growth, tenfolds> judged;
    for (std::size_t from = 0; from < tenfolds; ++from) {
        std::vector<Growth> rounds;
        const std::size_t roundCount = timed.times(paired.figure[from]).size();
        for (std::size_t round = 0; round < roundCount; ++round) {
            BySize<bench::Milliseconds> figure{};
            BySize<bench::Milliseconds> sort{};
            for (const std::size_t size : {from, from + 1}) {
                figure[size] = timed.times(paired.figure[size])[round] / double((*paired.units)[size]);
                sort[size] =
                    timed.times(paired.sort[size])[round] / double(plainSorts[size].sortsPerSample());
            }
            rounds.push_back({figure[from], figure[from + 1], growthLimit(sort, from)});
        }
        std::ranges::sort(rounds, {}, &Growth::share);
        judged[from] = rounds[rounds.size() / 2];
    }
    return judged;
}

/// One measurement of every figure, with every figure and its baseline timed in the same rounds.
struct Measurement {
    /// The slowest list of the whole library at each size, the baseline of the shares.
    BySize<bench::Milliseconds> redraw;
    BySize<bench::Milliseconds> built;
    /// For each figure of `growthFigures`, and of `shareFigures`.
    std::vector<std::array<Growth, tenfolds>> growths;
    std::vector<BySize<bench::Milliseconds>> shares;
    BySize<bench::Milliseconds> sort;
    bench::Milliseconds collatorSort;
};

/// A time at each size whose growth is judged, and what one sample of it at a first look draws.
struct GrowthFigure {
    std::function<QString(std::size_t size)> name;
    /// Returns how many times it did its work, such as drawing the list.
    std::function<qsizetype(ListedLibrary&)> sample;
    /// How many samples of that kind a measurement takes at each size.
    qsizetype samplesPerMeasurement;
};

QString listName(std::size_t size)
{
    return formatString("list and counts of %@ plug-ins", {sizeTexts[size]});
}

QString builtName(std::size_t size)
{
    return formatString("the inventory that a scan of %@ plug-ins builds", {sizeTexts[size]});
}

/// A build of the inventory takes seconds at the largest size, so a measurement builds once at each.
constexpr int buildRounds = 1;

std::vector<GrowthFigure> makeGrowthFigures()
{
    std::vector<GrowthFigure> figures{{
        .name = listName,
        .sample =
            [](ListedLibrary& library) {
                library.redraw("", SortKey::name);
                return library.redrawsPerSample();
            },
        .samplesPerMeasurement = std::ssize(searches) * std::ssize(allCases<SortKey>()) * (rounds + 1),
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
            // Each sample follows an untimed one.
            .samplesPerMeasurement = 2 * (rounds + 1),
        });
    }
    figures.push_back({
        .name = builtName,
        .sample = [](ListedLibrary& library) { return library.build(); },
        .samplesPerMeasurement = buildRounds,
    });
    return figures;
}

const std::vector<GrowthFigure> growthFigures = makeGrowthFigures();
constexpr std::size_t listFigure = 0;
constexpr std::size_t firstSliceFigure = 1;
const std::size_t builtFigure = growthFigures.size() - 1;

/// A step that takes a second or more at the largest size has a steady median in a few rounds, where
/// the lists' rounds would spend most of a measurement on it.
constexpr int stepRounds = 3;

/// A time held to that of another figure at the same size, for work whose growth the rule cannot judge.
struct ShareFigure {
    /// In a measurement, each is timed in the lists' rounds, beside the builds, or in rounds of its own.
    enum class Timing { withLists, withBuilds, alone };

    std::function<QString(std::size_t size)> name;
    std::function<qsizetype(ListedLibrary&)> sample;
    double limit;
    /// `listFigure` or `builtFigure`.
    std::size_t baseline;
    Timing timing = Timing::withLists;

    qsizetype samplesPerMeasurement() const
    {
        switch (timing) {
        case Timing::withLists:
            return rounds + 1;
        case Timing::withBuilds:
            return buildRounds;
        case Timing::alone:
            return stepRounds + 1;
        }
        return 0;
    }
};

QString baselineName(std::size_t figure, std::size_t size)
{
    return figure == builtFigure ? builtName(size) : listName(size);
}

/// Some work is a lookup of each of many keys in tables of the whole library, and lookups slow down far
/// more than a sort as those tables leave the processor's caches: over a tenfold they grow twenty- to
/// forty-fold without any fault, past what the growth rule allows. So such work is held to the time of
/// one list of the whole library of that size instead.
std::vector<ShareFigure> makeShareFigures()
{
    return {
        // After any change to the user's marks the model finds the rows that they pick out, once, before
        // the next list. Clean code takes a sixth of a list at a thousand plug-ins and two thirds at a
        // hundred thousand; a search of the marks for each row takes several lists' time.
        {
            .name =
                [](std::size_t size) {
                    return formatString("the rows that the marks pick out of %@ plug-ins", {sizeTexts[size]});
                },
            .sample =
                [](ListedLibrary& library) {
                    library.findMarkedRows();
                    return library.choicesPerSample();
                },
            .limit = 1,
            .baseline = listFigure,
        },
        // After a change to the update results, or a tick of "Hide paid upgrades", the model finds the
        // offered rows by each result's id, a long text, before the marks' rows. Clean code takes a
        // third of a list at a thousand plug-ins and under two lists at a hundred thousand; a search of
        // the rows for each result takes fifteen to thirty lists at ten thousand.
        {
            .name =
                [](std::size_t size) {
                    return formatString("the updates on offer to %@ plug-ins", {sizeTexts[size]});
                },
            .sample = [](ListedLibrary& library) { return library.findOfferedUpdates(); },
            .limit = 4,
            .baseline = listFigure,
        },
        // The Updates screen makes its rows again after each change: a product for each pending update,
        // grouped by vendor, and those set aside. It reads each product's result and marks by key, and
        // takes nearly two lists at a thousand plug-ins and two and a half to three and a third at the
        // larger sizes.
        {
            .name =
                [](std::size_t size) {
                    return formatString("the Updates screen's rows of %@ plug-ins", {sizeTexts[size]});
                },
            .sample = [](ListedLibrary& library) { return library.showUpdates(); },
            .limit = 6,
            .baseline = listFigure,
        },
        // A move to Unused or to the Trash makes the inventory again but for its sorts. Over a tenfold
        // its copies of every row outgrow the caches as lookups do, so it is held to a scan's build,
        // which it must never exceed; clean code takes a fifth to two fifths of one.
        {
            .name =
                [](std::size_t size) {
                    return formatString("the inventory that a move leaves of %@ plug-ins", {sizeTexts[size]});
                },
            .sample = [](ListedLibrary& library) { return library.move(); },
            .limit = 1,
            .baseline = builtFigure,
            .timing = ShareFigure::Timing::withBuilds,
        },
        // After every check and every change of the inventory the model sums up which products the checks
        // have verified, by product and vendor. Clean code takes 54 to 80 lists; a search of the product
        // keys met so far for each plug-in takes over three hundred at a hundred thousand.
        {
            .name =
                [](std::size_t size) {
                    return formatString("the verification summary of %@ plug-ins", {sizeTexts[size]});
                },
            .sample = [](ListedLibrary& library) { return library.summarizeVerification(); },
            .limit = 120,
            .baseline = listFigure,
            .timing = ShareFigure::Timing::alone,
        },
        // The Downloads scan after each scan of the library matches each installer of a real Downloads
        // folder, whose number does not grow with the library, to the plug-ins' names. Clean code takes 52
        // to 76 lists; a matcher made again for each installer takes thousands at a thousand plug-ins.
        {
            .name =
                [](std::size_t size) {
                    return formatString("the Downloads scan of %d installers beside %@ plug-ins",
                                        {ListedLibrary::installerCount, sizeTexts[size]});
                },
            .sample = [](ListedLibrary& library) { return library.scanDownloads(); },
            .limit = 250,
            .baseline = listFigure,
            .timing = ShareFigure::Timing::alone,
        },
        // Every change of the inventory indexes its rows again, by id, product and vendor. Clean code takes
        // 17 to 27 lists; a search of the vendors met so far for each row takes 67 to 117 at a hundred
        // thousand.
        {
            .name = [](std::size_t size) { return formatString("the index of %@ rows", {sizeTexts[size]}); },
            .sample = [](ListedLibrary& library) { return library.indexRows(); },
            .limit = 35,
            .baseline = listFigure,
            .timing = ShareFigure::Timing::alone,
        },
        // Every scan and every move carries the update results over to the rows that it leaves. Clean code
        // takes 10 to 23 lists; a search of the new ids for each earlier row takes hundreds.
        {
            .name =
                [](std::size_t size) {
                    return formatString("the updates that a move carries over among %@ plug-ins",
                                        {sizeTexts[size]});
                },
            .sample = [](ListedLibrary& library) { return library.carryUpdates(); },
            .limit = 100,
            .baseline = listFigure,
            .timing = ShareFigure::Timing::alone,
        },
    };
}

const std::vector<ShareFigure> shareFigures = makeShareFigures();

/// Making the largest list takes some ten seconds, so every measurement draws the same one, made when
/// it is first needed.
using LargestLibrary = std::function<ListedLibrary&()>;

/// The lists of the smaller sizes are made afresh; `largest` gives that of the largest.
struct Libraries {
    Libraries(const BySize<std::vector<Plugin>>& plugins, const LargestLibrary& largest)
    {
        for (std::size_t size = 0; size + 1 < sizes.size(); ++size)
            at[size] = made.emplace_back(madeHome<ListedLibrary>(plugins[size])).get();
        at.back() = &largest();
    }

    std::vector<std::unique_ptr<ListedLibrary>> made;
    BySize<ListedLibrary*> at{};
};

/// Adds the work at each size, one after the other, each beside a sample of the plain sort of its size.
/// `prepare`, untimed, runs before each sample.
Paired addPaired(bench::Rounds& timed, const Libraries& libraries, const BySize<PlainSort>& plainSorts,
                 const std::function<qsizetype(ListedLibrary&)>& work, bool isPrepared = false)
{
    Paired paired;
    for (std::size_t size = 0; size < sizes.size(); ++size) {
        ListedLibrary& library = *libraries.at[size];
        const auto timedWork = [&library, units = paired.units, size, work] {
            (*units)[size] = work(library);
        };
        paired.figure[size] = isPrepared ? timed.addPrepared([&library, work] { work(library); }, timedWork)
                                         : timed.add(timedWork);
        paired.sort[size] = timed.add([&plainSort = plainSorts[size]] { plainSort.sort(); });
    }
    return paired;
}

Measurement measure(const BySize<std::vector<Plugin>>& plugins, const BySize<PlainSort>& plainSorts,
                    const LargestLibrary& largest)
{
    const Libraries libraries(plugins, largest);

    QCollator collator(displayLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto names = mapped<QStringList>(plugins[tenThousand], &Plugin::name);

    // Each search and sort key, and each slice, is drawn at every size one after the other, so that
    // all meet the machine alike.
    bench::Rounds timed;
    std::vector<Paired> redraws;
    for (const char* search : searches) {
        for (const SortKey key : allCases<SortKey>()) {
            redraws.push_back(addPaired(timed, libraries, plainSorts, [search, key](ListedLibrary& library) {
                library.redraw(search, key);
                return library.redrawsPerSample();
            }));
        }
    }
    // Choosing a slice replaces the list that the model shows. That of another slice, perhaps the whole
    // library, leaves the heap and the caches as that one needs them: at the largest size, where a
    // sample has only a few choices, they took up to twice as long as choices in a row. So each sample
    // starts after an untimed one.
    std::vector<Paired> choices;
    for (std::size_t index = 0; index < slices.size(); ++index) {
        choices.push_back(
            addPaired(timed, libraries, plainSorts, growthFigures[firstSliceFigure + index].sample, true));
    }
    // The builds take too long for rounds of their own, and start cold, as a scan's does. The slow steps
    // have a few rounds of their own.
    bench::Rounds builds;
    bench::Rounds steps;
    const auto roundsOf = [&](const ShareFigure& figure) -> bench::Rounds& {
        switch (figure.timing) {
        case ShareFigure::Timing::withLists:
            return timed;
        case ShareFigure::Timing::withBuilds:
            return builds;
        case ShareFigure::Timing::alone:
            return steps;
        }
        throw Error("A share figure is timed nowhere.");
    };
    std::vector<BySize<bench::Rounds::Piece>> shared(shareFigures.size());
    std::vector<BySize<qsizetype>> sharedUnits(shareFigures.size());
    const auto addShares = [&](ShareFigure::Timing timing) {
        for (std::size_t index = 0; index < shareFigures.size(); ++index) {
            if (shareFigures[index].timing != timing)
                continue;
            for (std::size_t size = 0; size < sizes.size(); ++size) {
                shared[index][size] =
                    roundsOf(shareFigures[index])
                        .add([&library = *libraries.at[size], &units = sharedUnits[index][size],
                              &sample = shareFigures[index].sample] { units = sample(library); });
            }
        }
    };
    addShares(ShareFigure::Timing::withLists);
    const auto collatorSort = timed.add([&] {
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end(), std::cref(collator));
    });
    BySize<bench::Rounds::Piece> sorts{};
    for (std::size_t size = 0; size < sizes.size(); ++size)
        sorts[size] = timed.add([&plainSort = plainSorts[size]] { plainSort.sort(); });
    timed.run(rounds);

    addShares(ShareFigure::Timing::alone);
    steps.run(stepRounds);

    const Paired built = addPaired(builds, libraries, plainSorts, growthFigures[builtFigure].sample);
    addShares(ShareFigure::Timing::withBuilds);
    builds.run(buildRounds, bench::Rounds::Start::cold);

    Measurement measured{.collatorSort = timed.median(collatorSort)};
    for (std::size_t size = 0; size < sizes.size(); ++size) {
        // The slowest of the searches and keys.
        for (const Paired& redraw : redraws)
            measured.redraw[size] = std::max(measured.redraw[size], timed.median(redraw.figure[size])
                                                                        / double((*redraw.units)[size]));
        measured.built[size] = builds.median(built.figure[size]) / double((*built.units)[size]);
        measured.sort[size] = timed.median(sorts[size]) / plainSorts[size].sortsPerSample();
    }

    // The list is judged by its slowest search and key at the larger size of each tenfold.
    std::array<Growth, tenfolds>& list = measured.growths.emplace_back();
    for (std::size_t from = 0; from < tenfolds; ++from) {
        const Paired& slowest = *std::ranges::max_element(redraws, {}, [&](const Paired& redraw) {
            return timed.median(redraw.figure[from + 1]) / double((*redraw.units)[from + 1]);
        });
        list[from] = judged(timed, slowest, plainSorts)[from];
    }
    for (const Paired& choice : choices)
        measured.growths.push_back(judged(timed, choice, plainSorts));
    measured.growths.push_back(judged(builds, built, plainSorts));

    for (std::size_t index = 0; index < shareFigures.size(); ++index) {
        const bench::Rounds& rounds = roundsOf(shareFigures[index]);
        BySize<bench::Milliseconds>& times = measured.shares.emplace_back();
        for (std::size_t size = 0; size < sizes.size(); ++size)
            times[size] = rounds.median(shared[index][size]) / double(sharedUnits[index][size]);
    }
    return measured;
}

double share(const Measurement& measured, std::size_t figure, std::size_t size)
{
    const bench::Milliseconds baseline =
        shareFigures[figure].baseline == builtFigure ? measured.built[size] : measured.redraw[size];
    return measured.shares[figure][size] / baseline / shareFigures[figure].limit;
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

bool isFarPastAtFirstLook(bench::Figures& figures, const BySize<std::vector<Plugin>>& plugins,
                          const BySize<PlainSort>& plainSorts, const LargestLibrary& largest)
{
    BySize<bench::Milliseconds> sort;
    for (std::size_t size = 0; size < sizes.size(); ++size)
        sort[size] = fastestOfThree([&] { plainSorts[size].sort(); }) / plainSorts[size].sortsPerSample();

    std::vector<BySize<bench::Milliseconds>> times(growthFigures.size());
    // Reports the growth that is furthest past its limit over the first `tenfoldsSeen`, if one is.
    const auto isPastOver = [&](std::size_t tenfoldsSeen, const QString& reason) {
        double worstShare = 0;
        std::pair<std::size_t, std::size_t> worst;
        for (std::size_t index = 0; index < growthFigures.size(); ++index) {
            for (std::size_t from = 0; from < tenfoldsSeen; ++from) {
                const double share = growth(times[index], from) / growthLimit(sort, from);
                if (share > worstShare)
                    std::tie(worstShare, worst) = std::tuple(share, std::pair(index, from));
            }
        }
        if (worstShare > 1)
            reportFirstLook(figures, growthFigures[worst.first], times[worst.first], sort, worst.second,
                            reason);
        return worstShare > 1;
    };

    bench::Milliseconds measurementsTime{};
    const QString farPast = formatString("more than %g times its limit", {farPastLimit});
    // Each list is made when the look reaches its size, so that a step far past its limit at a smaller
    // size stops the bench before the largest is set up, which such a step could make take minutes.
    std::vector<std::unique_ptr<ListedLibrary>> smaller;
    for (std::size_t size = 0; size < sizes.size(); ++size) {
        ListedLibrary* made = nullptr;
        try {
            made = size + 1 < sizes.size()
                       ? smaller.emplace_back(madeHome<ListedLibrary>(plugins[size])).get()
                       : &largest();
        } catch (const Error& error) {
            // A step that makes a set-up outlast the harness's wait has shown at the smaller sizes.
            if (isPastOver(size - std::min<std::size_t>(size, 1),
                           formatString("past its limit, and the set-up that followed failed (%@)",
                                        {QString(error.what())})))
                return true;
            throw;
        }
        ListedLibrary& library = *made;
        for (std::size_t index = 0; index < growthFigures.size(); ++index) {
            const GrowthFigure& figure = growthFigures[index];
            qsizetype units = 0;
            const bench::Milliseconds sample = fastestOfThree([&] { units = figure.sample(library); });
            times[index][size] = sample / double(units);
            measurementsTime += sample * double(figure.samplesPerMeasurement * measurementCount);
            if (size > 0 && growth(times[index], size - 1) > farPastLimit * growthLimit(sort, size - 1)) {
                reportFirstLook(figures, figure, times[index], sort, size - 1, farPast);
                return true;
            }
        }
        for (const ShareFigure& figure : shareFigures) {
            qsizetype units = 0;
            const bench::Milliseconds sample = fastestOfThree([&] { units = figure.sample(library); });
            measurementsTime += sample * double(figure.samplesPerMeasurement() * measurementCount);
            const bench::Milliseconds time = sample / double(units);
            const bench::Milliseconds baseline = times[figure.baseline][size];
            if (time / baseline > farPastLimit * figure.limit) {
                figures.compare(figure.name(size), time, figure.limit, baselineName(figure.baseline, size),
                                baseline);
                reportNotMeasuredFurther(farPast);
                return true;
            }
        }
    }
    return measurementsTime >= measurementsBudget
           && isPastOver(tenfolds,
                         formatString("past its limit, and the measurements would take %.0f minutes",
                                      {measurementsTime / std::chrono::minutes(1)}));
}

/// The measurement in the middle by the figure that `share` gives.
Measurement middle(std::vector<Measurement> measurements,
                   const std::function<double(const Measurement&)>& share)
{
    std::ranges::sort(measurements, {}, share);
    return measurements[measurements.size() / 2];
}

/// Returns the exit status: whether a figure missed its limit.
int judgeAll()
{
    BySize<std::vector<Plugin>> plugins;
    for (std::size_t size = 0; size < sizes.size(); ++size)
        plugins[size] = bench::makeLibrary(sizes[size], bench::Vendors::someGrowing);

    // The keys are made before any list, so that they lie together. Made among the gaps that the
    // lists leave on the heap, those of ten thousand lay over two or three times as many pages and
    // sorted slower for it, while those of a thousand still fit the cache: the sort's growth, and the
    // limit with it, rose by about a tenth.
    const BySize<PlainSort> plainSorts{PlainSort(plugins[0]), PlainSort(plugins[1]), PlainSort(plugins[2])};
    std::unique_ptr<ListedLibrary> largestList;
    const LargestLibrary largest = [&]() -> ListedLibrary& {
        if (!largestList)
            largestList = madeHome<ListedLibrary>(plugins.back());
        return *largestList;
    };

    bench::Figures figures;
    if (isFarPastAtFirstLook(figures, plugins, plainSorts, largest))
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
    // Each growth is that of one round, beside the growth of the sort in the same round.
    for (std::size_t index = 0; index < growthFigures.size(); ++index) {
        for (std::size_t from = 0; from < tenfolds; ++from) {
            const Growth judged = middle(measurements, [&](const Measurement& made) {
                                      return made.growths[index][from].share();
                                  }).growths[index][from];
            figures.compare(growthFigures[index].name(from + 1), judged.large, judged.limit,
                            formatString("those of %@ in the same round", {sizeTexts[from]}), judged.small);
        }
    }
    for (std::size_t index = 0; index < shareFigures.size(); ++index) {
        const ShareFigure& figure = shareFigures[index];
        for (std::size_t size = 0; size < sizes.size(); ++size) {
            const Measurement byShare =
                middle(measurements, [&](const Measurement& made) { return share(made, index, size); });
            figures.compare(figure.name(size), byShare.shares[index][size], figure.limit,
                            baselineName(figure.baseline, size),
                            figure.baseline == builtFigure ? byShare.built[size] : byShare.redraw[size]);
        }
    }
    // Last, as their homes of a hundred thousand bundles and records leave the heap in pieces, among
    // which the lists of ten thousand plug-ins that each measurement makes would lie spread out.
    judgeWholeSteps(figures, plugins, plainSorts);
    return figures.exitStatus();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    try {
        return judgeAll();
    } catch (const Error& error) {
        // Such as a scan so slow that the model's harness stopped waiting for it.
        std::cout << "FAIL  " << error.what() << std::endl;
        return 1;
    }
}
