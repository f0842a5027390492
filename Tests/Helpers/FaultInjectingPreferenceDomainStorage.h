#pragma once

#include "PluginScanCore/Preferences/PreferenceDomainStorage.h"

#include <QSet>
#include <QStringList>

#include <optional>

namespace wexla::test {

/// Forwards to another storage, except for the operations that it is told to fail.
class FaultInjectingPreferenceDomainStorage : public PreferenceDomainStorage {
public:
    explicit FaultInjectingPreferenceDomainStorage(PreferenceDomainStorage& wrapped) : m_wrapped(wrapped) {}

    std::optional<PreferenceDomainStorageError> failNextRead;
    std::optional<PreferenceDomainStorageError> failAllReads;
    /// Removals of these keys fail too.
    QSet<QString> failWritesForKeys;
    bool failNextSynchronize = false;
    bool failAllSynchronizes = false;

    /// Failed reads count too.
    int readCount = 0;
    QStringList writtenKeys;

    QString domain() const override { return m_wrapped.domain(); }
    PropertyList::Dictionary readPersistentSnapshot() override;
    void write(const QString& key, const PropertyList& value) override;
    void remove(const QString& key) override;
    void synchronize() override;

private:
    PreferenceDomainStorage& m_wrapped;
};

} // namespace wexla::test
