#pragma once

#include "PluginScanCore/Store/LockedStore.h"

namespace wexla {

enum class TransactionState { committed, notCommitted };

/// The journal file beside the data file, which exists from the first change of a save to its last.
class SaveJournal {
public:
    explicit SaveJournal(const LockedStore& locked) : m_locked(locked) {}

    QString path() const;

    /// Nothing when no save is unfinished.
    std::optional<StoreTransaction> read() const;
    void write(const StoreTransaction& transaction) const;

    /// Throws `StoreTransactionError` when the data file is neither the old one nor the new one.
    TransactionState state(const StoreTransaction& transaction) const;
    /// Throws if there is a journal that cannot be read or that does not belong to the data file.
    void verify() const;

    /// Commits or rolls back, as the state demands. It can be interrupted and run again at any step.
    /// A roll back that misses a backup keeps the newer secret of that account, goes on with the rest
    /// and moves the journal aside, whose new path it returns.
    std::optional<QString> finish(const StoreTransaction& transaction, Date now = Date::now()) const;
    /// Finishes what an interrupted save left, if it can; gives the journal's new path if it was moved
    /// aside.
    std::optional<QString> finishLeftover(Date now = Date::now()) const;

    /// The secrets that belong to the data file as it is now, even if an unfinished save cannot be
    /// finished yet.
    Secrets settledSecrets() const;

    /// Deletes the backups that a crash left without a journal. Never throws.
    void collectOrphanBackups(const Secrets& secrets) const;

private:
    void commit(const StoreTransaction& transaction, const Secrets& secrets) const;
    /// False when a backup was missing.
    bool rollBack(const StoreTransaction& transaction, const Secrets& secrets) const;

    const LockedStore& m_locked;
};

} // namespace wexla
