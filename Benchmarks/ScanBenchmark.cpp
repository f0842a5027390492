/*
 * Times a scan of 5,000 installed bundles, spread over every plug-in format, against `du -s` over
 * the same tree, and bounds the peak memory. The library is installed once, after the scratch
 * exists and before either timing, so writing it counts in neither.
 */
#include "Harness/Figures.h"
#include "Helpers/Plugins.h"
#include "Helpers/Scratch.h"
#include "Platform/Locations.h"
#include "PluginScanCore/Scanners/PluginScanner.h"

using namespace wexla;

namespace {

constexpr int bundleCount = 5000;
// Makes 5,000 * 20 = 100,000 files in all, 18 of each bundle's 20 being presets.
constexpr int filesPerBundle = 20;

void installLibrary()
{
    constexpr auto formats = allCases<PluginFormat>();
    for (int index = 0; index < bundleCount; ++index) {
        const QString path = test::install({.name = "Plug-in " + QString::number(index),
                                            .vendor = "Vendor" + QString::number(index % 100),
                                            .format = formats[index % formats.size()],
                                            .scope = test::InstallScope::system});
        // The Info.plist and the executable are the first two files.
        for (int file = 2; file < filesPerBundle; ++file)
            test::writeFile(path + "/Contents/Resources/" + QString::number(file) + ".preset", "preset");
    }
}

void scanLibrary()
{
    // The count must match exactly, so a surplus fails the run as well as a shortfall.
    if (PluginScanner::scanAll().total != bundleCount)
        throw Error("The scan missed some bundles.");
}

} // namespace

int main()
{
    const test::Scratch scratch;
    installLibrary();

    const auto diskUsage = [] { bench::runProgram({"du", "-s", Locations::inSystem("/")}); };
    bench::Figures figures;
    figures.compare("scan of 5,000 bundles", bench::medianTime(scanLibrary), 1, "du -s",
                    bench::medianTime(diskUsage));
    figures.limit("peak memory", bench::peakMegabytes(), 150, "MB");
    return figures.exitStatus();
}
