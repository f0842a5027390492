#pragma once

#include "PluginScanCore/ILok/PendingILokSuggestion.h"
#include "PluginScanCore/Store/LicenseEntry.h"
#include "PluginScanCore/Store/NamedList.h"
#include "PluginScanCore/Store/TrashRecord.h"
#include "PluginScanCore/Vault/VaultItem.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <optional>
#include <vector>

namespace wexla {

/// The data file as a load saw it.
struct StoreSnapshotRevision {
    /// Absent when there was no file.
    std::optional<QString> digest;

    bool operator==(const StoreSnapshotRevision&) const = default;
};

/// Everything that the user keeps about their plug-ins. Products are named by `Plugin::productKey`.
struct UserData {
    QMap<QString, LicenseEntry> licenses;
    QStringList starred;
    QMap<QString, QStringList> tags;
    QStringList pinned;
    QSet<QString> hiddenVendors;
    QSet<QString> hiddenProducts;
    std::vector<VaultItem> vaultItems;
    QMap<QString, std::vector<ILokLicenseRecord>> iLokLicenses;
    std::vector<PendingILokSuggestion> pendingILokSuggestions;
    QSet<QString> dismissedILokSuggestionIDs;
    /// By product, the latest version whose update was snoozed.
    QMap<QString, QString> snoozedUpdates;
    /// By product, the installed version that was marked as up to date.
    QMap<QString, QString> manualUpToDate;
    std::vector<TrashRecord> trashedUninstalls;
    std::vector<NamedList> namedLists;

    // What a load tells the next save. Only the store sets these four, and they are never stored.

    /// Secrets are missing here that the Keychain may hold, so a save is refused.
    bool keychainHydrationFailed = false;
    /// A save keeps the Keychain items that no record refers to.
    bool suppressesKeychainPruning = false;
    /// The data file could not be read or checked, so a save is refused.
    bool storeReadFailed = false;
    /// A save is refused once the file has changed. Data made in memory has none and is not checked.
    std::optional<StoreSnapshotRevision> snapshotRevision;

    std::optional<NamedList> namedList(const QString& id) const;
    /// Returns the list's index. One with the same id that is there already stays as it is.
    qsizetype addNamedList(const NamedList& list);
    /// Replaces the list with the same id; false, and nothing added, when there is none.
    bool upsertNamedList(const NamedList& list);
    std::optional<NamedList> removeNamedList(const QString& id);
    /// Whether any of the keys was new to the list.
    bool addMembers(const QStringList& productKeys, const QString& listID);
    /// Returns the members that went, in the list's order.
    QStringList removeMembers(const QStringList& productKeys, const QString& listID);

    /// Files the suggestion's row under its candidate and drops every suggestion for that row.
    bool confirmSuggestion(const QString& id);
    bool dismissSuggestion(const QString& id);

    static UserData fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const UserData&) const = default;
};

} // namespace wexla
