/*
 * Gives the online sources' caches one place for files, one age limit and one way to fail: a read
 * yields nothing and a save is logged. The templates in the header convert records to bytes and
 * pass them through here.
 */
#include "PluginScanCore/Updates/SourceCache.h"

#include "Platform/Locations.h"
#include "Support/Environment.h"
#include "Support/Files.h"
#include "Support/Log.h"
#include "Support/Paths.h"

namespace wexla::SourceCache {
namespace {

constexpr double lifetimeSeconds = 24 * 60 * 60;
constexpr qint64 maximumBytes = 32 * Files::mebibyte;

} // namespace

QString path(const char* overridingVariable, const QString& fileName)
{
    return Text::nonEmpty(environmentValue(overridingVariable))
        .value_or(Locations::inSupportFolder(fileName));
}

bool isFresh(Date fetchedAt, Date now)
{
    // A page fetched 86,399 seconds ago is fresh; at 86,400 it is not.
    return fetchedAt <= now && now.secondsSince(fetchedAt) < lifetimeSeconds;
}

QByteArray readBytes(const QString& path)
{
    return Files::read(path, maximumBytes);
}

void saveBytes(const QString& path, const QByteArray& bytes)
{
    try {
        if (const QString folder = Paths::parent(path); !folder.isEmpty())
            Files::createDirectories(folder);
        Files::writeAtomically(path, bytes);
    } catch (const Error& error) {
        logLine("UpdateChecker: couldn't save a cache: " + errorDescription(error));
    }
}

} // namespace wexla::SourceCache
