/*
 * Builds the errors that a preference domain can report. Each factory pairs a kind, by which a
 * caller can branch, with a text that names the domain and ends with the reason. The constructor
 * is private, so a new failure needs its own kind and its own factory here.
 */
#include "PluginScanCore/Preferences/PreferenceDomainStorage.h"

namespace wexla {

using StorageError = PreferenceDomainStorageError;

StorageError StorageError::unreadableDomain(const QString& domain, const QString& path, const QString& reason)
{
    return {Kind::unreadableDomain, "unreadable preference domain " + domain + " at " + path + ": " + reason};
}

StorageError StorageError::corruptedSource(const QString& domain, const QString& path, const QString& reason)
{
    return {Kind::corruptedSource,
            "corrupted preference plist for " + domain + " at " + path + ": " + reason};
}

StorageError StorageError::desynchronized(const QString& domain, const QString& path, const QString& reason)
{
    return {Kind::desynchronized,
            "desynchronized preference domain " + domain + " at " + path + ": " + reason};
}

// Domain "a", key "b" and reason "full" give "write failed for a/b: full".
StorageError StorageError::writeFailed(const QString& domain, const QString& key, const QString& reason)
{
    return {Kind::writeFailed, "write failed for " + domain + "/" + key + ": " + reason};
}

StorageError StorageError::synchronizeFailed(const QString& domain, const QString& reason)
{
    return {Kind::synchronizeFailed, "synchronize failed for " + domain + ": " + reason};
}

} // namespace wexla
