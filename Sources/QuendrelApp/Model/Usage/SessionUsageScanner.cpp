/*
 * Walks a folder for session files, reads them one by one and adds up their plug-in instances by
 * product key. Paths are gathered first, so that progress can give a total. A stop request ends
 * the walk or the reading early, and what was counted by then is still returned.
 */
#include "QuendrelApp/Model/Usage/SessionUsageScanner.h"

#include "PluginCore/PluginIdentity.h"
#include "PluginScanCore/Inventory/Plugin.h"
#include "QuendrelApp/Model/SessionFile.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"

#include <QMap>

namespace wexla::SessionUsageScanner {
namespace {

using Hits = QMap<QString, Hit>;

/// A link to a folder is not entered, so the walk cannot go round in circles.
void collectSessions(const QString& folder, QStringList& sessions, const std::stop_token& stop)
{
    for (const DirectoryEntry& entry : Files::listIfReadable(folder)) {
        // Leaves out hidden files, and hidden folders with all they contain.
        if (entry.name.startsWith(u'.'))
            continue;
        const QString path = Paths::join(folder, entry.name);
        if (SessionFile::isSupported(path))
            sessions << path;
        if (entry.kind == FileKind::directory && !stop.stop_requested())
            collectSessions(path, sessions, stop);
    }
}

void count(const SessionParsedPlugin& plugin, Hits& hits)
{
    const QString key = productKey(plugin.vendor, plugin.name);
    // A plug-in listed with a count of 0 or less still counts as one instance: a product at 5 goes
    // to 6. A new key starts from the default count of 0.
    hits[key] = {
        .productKey = key,
        .name = plugin.name,
        .vendor = Text::nonEmpty(plugin.vendor),
        .count = hits.value(key).count + std::max<qint64>(plugin.count, 1),
    };
}

} // namespace

QString productKey(const QString& vendor, const QString& name)
{
    // A temporary Plugin is built just to apply the same product name rule to session names as to
    // installed ones.
    return ProductRef::of(vendor, Plugin{.name = name}.productName()).key();
}

Summary scan(const QString& folder, const Progress& progress, std::stop_token stop)
{
    QStringList paths;
    collectSessions(folder, paths, stop);
    // A fixed order makes the progress predictable, and settles which instance is counted last and
    // so gives a hit its name and vendor.
    paths.sort();

    Hits hits;
    qint64 sessionsParsed = 0;
    for (qsizetype index = 0; index < paths.size() && !stop.stop_requested(); ++index) {
        progress("Parsing " + QString::number(index + 1) + '/' + QString::number(paths.size()) + ": "
                 + Paths::lastComponent(paths[index]));
        // A session that fails to read adds neither to the hits nor to the number parsed, though
        // its progress was reported.
        if (const auto session = attempt([&] { return SessionFile::read(paths[index]); })) {
            ++sessionsParsed;
            for (const SessionParsedPlugin& plugin : session->plugins)
                count(plugin, hits);
        }
    }
    return {.hits = {hits.cbegin(), hits.cend()}, .sessionsParsed = sessionsParsed};
}

} // namespace wexla::SessionUsageScanner
