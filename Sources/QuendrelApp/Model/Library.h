#pragma once

#include "PluginScanCore/Store/NamedList.h"
#include "PluginScanCore/Updates/UpdateInfo.h"
#include "QuendrelApp/Model/Inventory.h"

#include <QMap>

namespace wexla {

/// A version for each product key.
using VersionMarks = QMap<QString, QString>;

/// The inventory together with what the user and the update checks say about it.
struct Library {
    Inventory inventory;

    QSet<QString> starred;
    QSet<QString> pinned;
    QSet<QString> hiddenVendors;
    QSet<QString> hiddenProducts;
    std::vector<NamedList> namedLists;

    UpdateResults updates;
    VersionMarks snoozedUpdates;
    VersionMarks manualUpToDate;
    bool hidePaidUpgrades = false;

    std::optional<NamedList> namedList(const QString& id) const;

    bool isHidden(const PluginRow& row) const;
    /// A snooze lapses when another version is offered.
    bool isSnoozed(const PluginRow& row) const;
    /// A mark lapses when another version is installed.
    bool isManuallyUpToDate(const PluginRow& row) const;
    /// An update is offered and is neither snoozed nor marked, whether or not the plug-in is hidden.
    bool hasPendingUpdate(const PluginRow& row) const;
    /// The same, for a caller that has the row's result at hand.
    bool isPending(const UpdateInfo& update, const PluginRow& row) const;
};

/// What the last check found for a bundle that has left the inventory, so that it shows again if the
/// bundle comes back unchanged.
struct DepartedUpdate {
    Plugin plugin;
    UpdateInfo update;
};
using DepartedUpdates = QHash<QString, DepartedUpdate>;

/// The results of `previous` that last into `current`: a result lasts while its plug-in is unchanged, and
/// one that left, kept in `departed`, returns with it.
UpdateResults carriedOverUpdates(const Inventory& previous, const Inventory& current,
                                 const UpdateResults& updates, DepartedUpdates& departed);

/// The rows whose update is on offer, and the version that each is offered. Each result is found by the
/// plug-in's id, a long text, which makes these the slowest rows to find in a large library; they follow
/// the update results, which change far less often than the user's marks.
class OfferedUpdates {
public:
    OfferedUpdates() = default;
    explicit OfferedUpdates(const Library& library);

    /// Not paid upgrades that are left out.
    const RowSet& rows() const { return m_rows; }

    struct Offer {
        std::optional<QString> latestVersion;
        /// The row's own version, which a mark names.
        std::optional<QString> installedVersion;
    };
    /// Of an offered row.
    const Offer& offer(int position) const { return *m_offers.constFind(position); }

private:
    RowSet m_rows;
    QHash<int, Offer> m_offers;
};

/// The rows that the user's marks and the update results pick out of a library. Those maps outgrow the
/// processor's cache in a large library, so their rows are found once for each change to them, and a
/// filter or a count then visits only bits.
class MarkedRows {
public:
    MarkedRows() = default;
    explicit MarkedRows(const Library& library) : MarkedRows(library, OfferedUpdates(library)) {}
    /// With the offered updates already found for the library's results.
    MarkedRows(const Library& library, const OfferedUpdates& offered);

    /// Neither the product nor the vendor is hidden.
    const RowSet& visible() const { return m_visible; }
    const RowSet& pinned() const { return m_pinned; }
    const RowSet& starred() const { return m_starred; }
    /// An update is available and is not a paid one that is left out; and of those, the ones that
    /// `hasPendingUpdate`. Hidden or not.
    const RowSet& offeredUpdate() const { return m_offeredUpdate; }
    const RowSet& pendingUpdate() const { return m_pendingUpdate; }
    /// No rows for an unknown list.
    RowSet ofList(const QString& listID) const;
    /// The list's products that are installed, hidden or not.
    qsizetype installedCount(const QString& listID) const;
    /// Starred products, installed or not, apart from those that are wholly hidden.
    qsizetype starredCount() const { return m_starredCount; }
    /// The name of the first row of each hidden product that is installed, by key.
    const QHash<QString, QString>& hiddenProductNames() const { return m_hiddenProductNames; }

private:
    struct ListMembers {
        RowSet rows;
        qsizetype installedCount = 0;
    };

    RowSet m_visible;
    RowSet m_pinned;
    RowSet m_starred;
    RowSet m_offeredUpdate;
    RowSet m_pendingUpdate;
    /// By list id.
    QHash<QString, ListMembers> m_lists;
    qsizetype m_starredCount = 0;
    QHash<QString, QString> m_hiddenProductNames;
};

} // namespace wexla
