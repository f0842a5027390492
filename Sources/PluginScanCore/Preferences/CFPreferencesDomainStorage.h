#pragma once

#include "PluginScanCore/Preferences/PreferenceDomainStorage.h"

#include <mutex>

namespace wexla {

/// The user's real preferences. The platform reads a damaged file as an empty domain, so every read
/// is checked against the file itself; every change is read back. Usable from any thread.
class CFPreferencesDomainStorage final : public PreferenceDomainStorage {
public:
    /// Touches nothing yet.
    explicit CFPreferencesDomainStorage(QString domain);

    QString domain() const override { return m_domain; }
    QString physicalPath() const { return m_physicalPath; }

    PropertyList::Dictionary readPersistentSnapshot() override;
    void write(const QString& key, const PropertyList& value) override;
    void remove(const QString& key) override;
    void synchronize() override;

private:
    /// Empty if there is no file.
    PropertyList::Dictionary readPhysicalFile() const;
    PropertyList::Dictionary parse(const QByteArray& bytes) const;

    template <class Call>
    auto systemCall(const QString& name, Call call) const;
    [[noreturn]] void failAsCorrupted(const QString& reason) const;

    const QString m_domain;
    const QString m_physicalPath;
    std::mutex m_lock;
};

} // namespace wexla
