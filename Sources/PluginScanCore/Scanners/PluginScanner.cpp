/*
 * Runs the scanner of each format and completes its records with the demo flag and the
 * installation date. When a fixture is configured, its records replace the whole scan and are
 * returned as decoded, without that completion.
 */
#include "PluginScanCore/Scanners/PluginScanner.h"

#include "PluginScanCore/Scanners/DemoDetector.h"
#include "PluginScanCore/Scanners/FormatScanners.h"
#include "Support/Environment.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/Log.h"
#include "Support/Parallel.h"
#include "WexlaLocalizationKit/FormatString.h"

namespace wexla::PluginScanner {
namespace {

std::vector<Plugin> runScanner(PluginFormat format)
{
    switch (format) {
    case PluginFormat::aax:
        return AAXScanner::scan();
    case PluginFormat::au:
        return AUScanner::scan();
    case PluginFormat::vst3:
        return VST3Scanner::scan();
    case PluginFormat::vst2:
        return GenericBundleScanner::vst2().scan();
    case PluginFormat::clap:
        return GenericBundleScanner::clap().scan();
    }
    Q_UNREACHABLE();
}

// Must run after a scanner has settled the name and identifier, because the demo test uses both.
// When the file's status cannot be had, the date is left as it was.
Plugin enrich(Plugin plugin)
{
    plugin.isDemo = DemoDetector::isDemo(plugin.name, plugin.bundleIdentifier);
    if (const auto status = attempt([&] { return Files::status(plugin.path); }).value_or(std::nullopt))
        plugin.installedAt = status->modified;
    return plugin;
}

ScanResult readFixture(const QString& path)
{
    // A failed read becomes empty bytes and so takes the same way out as a failed decoding: a log
    // line and an empty result.
    if (auto plugins = fixturePlugins(attempt([&] { return Files::read(path); }).value_or(QByteArray())))
        return ScanResult(std::move(*plugins));

    logLine(formatString("QUENDREL_FIXTURE_PLUGINS is set but unreadable/undecodable (%@) — "
                         "serving an EMPTY inventory, never the real library",
                         {path}));
    return {};
}

} // namespace

ScanResult scanAll()
{
    // This comes before any scanner starts, and returns even if the fixture is bad, so fixture
    // runs never mix with installed plug-ins.
    if (const auto fixture = Text::nonEmpty(environmentValue("QUENDREL_FIXTURE_PLUGINS")))
        return readFixture(*fixture);

    std::vector<Plugin> plugins;
    for (const PluginFormat format : allCases<PluginFormat>())
        std::ranges::move(scan(format), std::back_inserter(plugins));
    return ScanResult(std::move(plugins));
}

std::vector<Plugin> scan(PluginFormat format)
{
    // The scanner's list is complete before the records are enriched in parallel.
    return mappedInParallel(runScanner(format), enrich);
}

std::optional<std::vector<Plugin>> fixturePlugins(const QByteArray& bytes)
{
    return attempt([&] { return Json::decode<std::vector<Plugin>>(bytes, JsonDates::iso8601); });
}

} // namespace wexla::PluginScanner
