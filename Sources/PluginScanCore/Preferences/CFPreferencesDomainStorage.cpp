/*
 * Reads and changes one preference domain through the platform, and distrusts its answers. A read
 * synchronizes, parses the property list file itself and then compares the two views, so that
 * damage is reported instead of passing for an empty domain. A change is read back at once, but
 * callers ask for it to be saved with `synchronize()`. The public operations hold one lock
 * throughout, and failures leave as storage errors that name the domain.
 */
#include "PluginScanCore/Preferences/CFPreferencesDomainStorage.h"

#include "Platform/PreferenceDomain.h"
#include "Support/Files.h"

#include <fcntl.h>

namespace wexla {
namespace {

using Dictionary = PropertyList::Dictionary;
using StorageError = PreferenceDomainStorageError;

bool isSameValue(const std::optional<PropertyList>& readBack, const PropertyList& value)
{
    // Compared as they are written down, since a NaN is not equal to itself.
    return readBack && attempt([&] { return readBack->toXml() == value.toXml(); }).value_or(false);
}

} // namespace

// The path is worked out from `m_domain`, not from the parameter, which has been moved from by
// then. `m_domain` must therefore stay declared before `m_physicalPath`.
CFPreferencesDomainStorage::CFPreferencesDomainStorage(QString domain)
    : m_domain(std::move(domain)), m_physicalPath(PreferenceDomain::physicalPath(m_domain))
{}

Dictionary CFPreferencesDomainStorage::readPersistentSnapshot()
{
    const std::scoped_lock lock(m_lock);
    PreferenceDomain& preferences = PreferenceDomain::named(m_domain);
    if (!preferences.synchronize())
        throw StorageError::synchronizeFailed(m_domain,
                                              "CFPreferencesSynchronize returned false during read");

    // Read even when the platform reports values, because this call is also what detects a damaged
    // file.
    const Dictionary onDisk = readPhysicalFile();
    Dictionary snapshot = preferences.values();
    // Only this combination is an error. If both are empty, the domain simply has no settings yet.
    if (snapshot.empty() && !onDisk.empty()) {
        throw StorageError::desynchronized(m_domain, m_physicalPath,
                                           "plist holds " + QString::number(onDisk.size())
                                               + " key(s) but CFPreferences reports none");
    }
    return snapshot;
}

void CFPreferencesDomainStorage::write(const QString& key, const PropertyList& value)
{
    const std::scoped_lock lock(m_lock);
    PreferenceDomain& preferences = PreferenceDomain::named(m_domain);
    preferences.setValue(key, value);
    if (!isSameValue(preferences.value(key), value))
        throw StorageError::writeFailed(m_domain, key, "post-write readback mismatch");
}

void CFPreferencesDomainStorage::remove(const QString& key)
{
    const std::scoped_lock lock(m_lock);
    PreferenceDomain& preferences = PreferenceDomain::named(m_domain);
    // No value means removal, so the readback below must find nothing.
    preferences.setValue(key, std::nullopt);
    if (preferences.value(key))
        throw StorageError::writeFailed(m_domain, key, "post-remove readback still present");
}

void CFPreferencesDomainStorage::synchronize()
{
    const std::scoped_lock lock(m_lock);
    if (!PreferenceDomain::named(m_domain).synchronize())
        throw StorageError::synchronizeFailed(m_domain, "CFPreferencesSynchronize returned false");
}

template <class Call>
auto CFPreferencesDomainStorage::systemCall(const QString& name, Call call) const
{
    // Gives a bare error number its context: the domain, the path and the name of the call that
    // failed.
    try {
        return call();
    } catch (const PosixError& error) {
        throw StorageError::unreadableDomain(m_domain, m_physicalPath,
                                             name + " failed: " + systemMessage(error.code()) + " (errno "
                                                 + QString::number(error.code()) + ")");
    }
}

// Runs with the lock already held by the caller. The mutex is not recursive, so nothing called
// from here may use the public operations.
Dictionary CFPreferencesDomainStorage::readPhysicalFile() const
{
    const auto status = systemCall("stat", [&] { return Files::status(m_physicalPath, Links::follow); });
    // A missing file is an ordinary empty domain, whereas a failed `stat` has already thrown.
    if (!status)
        return {};
    if (status->kind != FileKind::regular)
        failAsCorrupted("not a regular file (st_mode " + QString::number(status->mode) + ")");

    // The size is asked of the opened file, since the one at this path may have been replaced
    // after the check above.
    const File file = systemCall("open", [&] { return File(m_physicalPath, O_RDONLY); });
    return parse(systemCall("read", [&] { return file.readAt(0, file.status().size); }));
}

Dictionary CFPreferencesDomainStorage::parse(const QByteArray& bytes) const
{
    // The file exists here, so having no content is damage and not the same as having no file.
    if (bytes.isEmpty())
        failAsCorrupted("zero-byte plist");
    try {
        const PropertyList list = PropertyList::parse(bytes);
        if (!list.get<Dictionary>())
            failAsCorrupted("top-level is " + list.typeName() + ", expected a dictionary");
        return *list.get<Dictionary>();
    } catch (const PropertyListError& error) {
        failAsCorrupted("PropertyListSerialization failed: " + errorDescription(error));
    }
}

void CFPreferencesDomainStorage::failAsCorrupted(const QString& reason) const
{
    throw StorageError::corruptedSource(m_domain, m_physicalPath, reason);
}

} // namespace wexla
