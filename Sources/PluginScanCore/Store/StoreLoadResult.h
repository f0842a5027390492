#pragma once

#include "PluginScanCore/Store/UserData.h"

namespace wexla {

struct StoreLoadStatus {
    enum class Kind {
        /// The data file was damaged and has been moved aside; the data is rebuilt from the Keychain.
        corrupted,
        /// The data could not be read, checked or moved aside.
        corruptionIsolationFailed,
        absent,
        loaded,
        /// An interrupted save could not be undone as its journal said, for want of a Keychain backup.
        /// It was undone as far as it could be, keeping the newer secrets, and its journal moved aside.
        journalSetAside,
    };

    Kind kind = Kind::absent;
    /// Where the file that needs attention is now. Present exactly when the status is degraded.
    std::optional<QString> recoveryPath;
    /// Of `corruptionIsolationFailed`.
    QString reason;

    static StoreLoadStatus corrupted(const QString& backupPath) { return {Kind::corrupted, backupPath}; }
    static StoreLoadStatus corruptionIsolationFailed(const QString& originalPath, const QString& reason)
    {
        return {Kind::corruptionIsolationFailed, originalPath, reason};
    }
    static StoreLoadStatus journalSetAside(const QString& journalPath)
    {
        return {Kind::journalSetAside, journalPath};
    }
    static StoreLoadStatus absent() { return {Kind::absent}; }
    static StoreLoadStatus loaded() { return {Kind::loaded}; }

    bool isDegraded() const
    {
        return kind == Kind::corrupted || kind == Kind::journalSetAside || blocksWrites();
    }
    bool blocksWrites() const { return kind == Kind::corruptionIsolationFailed; }

    bool operator==(const StoreLoadStatus&) const = default;
};

struct StoreLoadResult {
    UserData data;
    StoreLoadStatus status;

    bool keychainHydrationFailed() const { return data.keychainHydrationFailed; }
};

} // namespace wexla
