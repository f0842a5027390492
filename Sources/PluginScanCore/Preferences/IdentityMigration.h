#pragma once

#include "Platform/PreferenceDomain.h"
#include "PluginScanCore/Preferences/CFPreferencesDomainStorage.h"
#include "Support/Date.h"

#include <QStringList>

#include <array>
#include <optional>

/// Copies the settings of the application's former identifier into the current one, once.
namespace wexla::IdentityMigration {

inline constexpr auto newBundleIdentifier = PreferenceDomain::applicationID;
inline constexpr auto legacyBundleIdentifier = "com.dolvenash.duveziridi";
inline constexpr auto completionMarkerKey = "wexlaManagerIdentityMigrationCompletedAt";
inline constexpr auto legacyKeysRemovedAtKey = "wexlaManagerIdentityMigrationLegacyKeysRemovedAt";
inline constexpr std::array excludedKeys{completionMarkerKey, legacyKeysRemovedAtKey};

struct MigrationOutcome {
    QStringList copiedKeys;
    QStringList skippedNewWins;
    QStringList unsupportedSourceValues;
    QStringList failedKeys;
    bool alreadyCompleted = false;
    bool completionMarkerWritten = false;
    std::optional<QString> fatalSourceError;
    std::optional<QString> fatalDestinationError;

    bool succeeded() const;
    bool wrotePartialData() const { return !copiedKeys.isEmpty(); }
    /// Several lines, for the start-up alert.
    QString failureSummary() const;

    bool operator==(const MigrationOutcome&) const = default;
};

struct Storages {
    CFPreferencesDomainStorage current;
    CFPreferencesDomainStorage legacy;
};

Storages productionStorages();

/// Never overwrites a current value, never changes the legacy domain and never throws, so after a
/// failure it can simply run again. No legacy storage counts as an empty one.
MigrationOutcome run(PreferenceDomainStorage& newStorage, PreferenceDomainStorage* legacyStorage, Date now);

/// Whether a preferences file can hold the value.
bool isSupportedPlistValue(const PropertyList& value);

} // namespace wexla::IdentityMigration
