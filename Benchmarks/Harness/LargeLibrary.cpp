/*
 * Makes up a library of plug-ins for the benches, product by product, until it reaches the wanted
 * size. Remainders of the product number decide the traits that need a known share, and a seeded
 * generator picks the rest. Install dates count back from the present.
 */
#include "Harness/LargeLibrary.h"

#include "Helpers/Plugins.h"
#include "Support/Paths.h"

#include <random>

namespace wexla::bench {
namespace {

const QString growingVendor = "Large Vendor ";

} // namespace

std::vector<Plugin> makeLibrary(int size, Vendors vendors)
{
    const QStringList qualities{"Vintage", "Ultra",   "tape",  "Écho", "Pro",
                                "Analog",  "Spatial", "Multi", "Zero"};
    const QStringList kinds{"Verb", "Compressor", "EQ", "Delay", "Limiter", "Synth", "Spatial Panner"};
    constexpr auto formats = allCases<PluginFormat>();
    std::mt19937 random(1);

    std::vector<Plugin> plugins;
    for (int product = 0; std::ssize(plugins) < size; ++product) {
        const QString name = qualities[random() % qualities.size()] + ' ' + kinds[random() % kinds.size()]
                             + ' ' + QString::number(product);
        // At 10,000 plug-ins this draws from 250 vendors; the size must be at least 40, or the
        // divisor is zero. The draw is made even when a growing vendor replaces it, so both kinds
        // of library use up the random numbers alike.
        QString vendor = "Vendor " + QString::number(random() % (size / 40));
        // Products 3, 10 and 17 go to growing vendors 0, 1 and 2, and product 24 to 0 again.
        if (vendors == Vendors::someGrowing && product % 7 == 3)
            vendor = growingVendor + QString::number(product / 7 % 3);
        const QString version = QString::number(random() % 12) + '.' + QString::number(random() % 20);
        for (int copy = 0; copy < 2 + product % 2; ++copy) {
            Plugin plugin =
                test::makePlugin(name, vendor, formats[(product + copy) % formats.size()], version);
            plugin.isProtected = product % 5 == 0;
            plugin.isDemo = product % 50 == 0;
            plugin.sizeBytes = random() % 100'000'000;
            plugin.installedAt = Date::now().plusSeconds(-double(random() % 150'000'000));
            if (product % 10 == 0)
                plugin.architectures = QStringList{"x86_64"};
            plugins.push_back(plugin);
            // Some products are installed twice over, also for the whole system, which AAX always is.
            if (product % 25 == 3 && copy == 0 && plugin.format != PluginFormat::aax) {
                plugin.path = test::pluginFolder(plugin.format, test::InstallScope::system) + '/'
                              + Paths::lastComponent(plugin.path);
                plugins.push_back(plugin);
            }
        }
    }
    // The size is checked only between products, so the last one can overshoot by up to three
    // entries.
    plugins.resize(size);
    return plugins;
}

bool hasGrowingVendor(const Plugin& plugin)
{
    return plugin.manufacturer && plugin.manufacturer->startsWith(growingVendor);
}

} // namespace wexla::bench
