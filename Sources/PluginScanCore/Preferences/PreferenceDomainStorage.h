#pragma once

#include "Support/Error.h"
#include "Support/PropertyList.h"

namespace wexla {

class PreferenceDomainStorageError : public Error {
public:
    enum class Kind { unreadableDomain, corruptedSource, desynchronized, writeFailed, synchronizeFailed };

    static PreferenceDomainStorageError unreadableDomain(const QString& domain, const QString& path,
                                                         const QString& reason);
    static PreferenceDomainStorageError corruptedSource(const QString& domain, const QString& path,
                                                        const QString& reason);
    static PreferenceDomainStorageError desynchronized(const QString& domain, const QString& path,
                                                       const QString& reason);
    static PreferenceDomainStorageError writeFailed(const QString& domain, const QString& key,
                                                    const QString& reason);
    static PreferenceDomainStorageError synchronizeFailed(const QString& domain, const QString& reason);

    Kind kind() const { return m_kind; }

private:
    PreferenceDomainStorageError(Kind kind, const QString& description) : Error(description), m_kind(kind) {}

    Kind m_kind;
};

/// One preference domain, for callers that must tell an empty domain from one that cannot be read.
/// Every failure is a `PreferenceDomainStorageError`.
class PreferenceDomainStorage {
public:
    virtual ~PreferenceDomainStorage() = default;

    virtual QString domain() const = 0;
    virtual PropertyList::Dictionary readPersistentSnapshot() = 0;
    virtual void write(const QString& key, const PropertyList& value) = 0;
    virtual void remove(const QString& key) = 0;
    /// Writes the pending changes to the disk and reloads the domain.
    virtual void synchronize() = 0;
};

} // namespace wexla
