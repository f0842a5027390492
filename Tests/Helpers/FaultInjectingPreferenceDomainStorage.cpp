/*
 * Passes each call on to the wrapped storage unless a fault is set for it, in which case it throws
 * first and the wrapped storage stays untouched.
 */
#include "Helpers/FaultInjectingPreferenceDomainStorage.h"

#include <utility>

namespace wexla::test {

PropertyList::Dictionary FaultInjectingPreferenceDomainStorage::readPersistentSnapshot()
{
    ++readCount;
    // `failNextRead` is used up by the read that it fails, but stays set while `failAllReads`
    // takes precedence.
    if (const auto failure = failAllReads ? failAllReads : std::exchange(failNextRead, std::nullopt))
        throw *failure;
    return m_wrapped.readPersistentSnapshot();
}

void FaultInjectingPreferenceDomainStorage::write(const QString& key, const PropertyList& value)
{
    if (failWritesForKeys.contains(key))
        throw PreferenceDomainStorageError::writeFailed(domain(), key, "injected write failure");
    m_wrapped.write(key, value);
    // Comes after the write, so a key is noted only if the wrapped storage did not throw.
    writtenKeys.append(key);
}

void FaultInjectingPreferenceDomainStorage::remove(const QString& key)
{
    if (failWritesForKeys.contains(key))
        throw PreferenceDomainStorageError::writeFailed(domain(), key, "injected remove failure");
    m_wrapped.remove(key);
}

void FaultInjectingPreferenceDomainStorage::synchronize()
{
    // While `failAllSynchronizes` is set, `failNextSynchronize` is not used up.
    if (failAllSynchronizes || std::exchange(failNextSynchronize, false))
        throw PreferenceDomainStorageError::synchronizeFailed(domain(), "injected synchronize failure");
    m_wrapped.synchronize();
}

} // namespace wexla::test
