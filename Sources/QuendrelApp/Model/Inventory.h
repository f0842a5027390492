#pragma once

#include "QuendrelApp/Model/RowIndex.h"
#include "QuendrelApp/Model/SortKey.h"
#include "QuendrelApp/Model/VendorDisplayStore.h"

#include <QSet>

#include <array>

namespace wexla {

/// The installed plug-ins with their keys, indexes and sort orders. Making one is the slow part of a
/// list, so the scan does it on its own thread; nothing is sorted afterwards.
class Inventory {
public:
    /// Positions in `rows`.
    using Order = std::vector<int>;

    Inventory() = default;
    explicit Inventory(const std::vector<Plugin>& plugins);

    /// What is left once the bundles at the paths are gone. Sorts nothing again.
    Inventory without(const QSet<QString>& paths) const;

    const std::vector<Plugin>& plugins() const { return m_plugins; }
    const PluginRows& rows() const { return m_rows; }
    /// Null for an unknown id.
    PluginRowPtr row(const QString& id) const;
    const QHash<QString, PluginRowPtr>& productKeyIndex() const { return m_productKeyIndex; }
    const RowIndex& index() const { return m_index; }
    QSet<QString> idsAt(const QSet<QString>& paths) const;

    /// Those of the rows, in the key's order. Descending is the whole ascending order reversed, except
    /// that unknown sizes always come last.
    Order order(SortKey key, bool ascending, const RowSet& rows) const;

    const VendorNames& displayVendor() const { return m_displayVendor; }
    const QSet<QString>& duplicateKeys() const { return m_duplicateKeys; }
    // These two stay as the scan found them when bundles leave.
    const QSet<QString>& immersiveIDs() const { return m_immersiveIDs; }
    const QSet<QString>& candidateKeys() const { return m_candidateKeys; }

private:
    PluginRow analyse(const Plugin& plugin);
    void setRows(std::vector<PluginRow> rows);
    void sortRows();

    std::vector<Plugin> m_plugins;
    PluginRows m_rows;
    RowIndex m_index;
    QHash<QString, PluginRowPtr> m_productKeyIndex;
    std::array<Order, allCases<SortKey>().size()> m_ascendingOrders;

    VendorNames m_displayVendor;
    QSet<QString> m_duplicateKeys;
    QSet<QString> m_immersiveIDs;
    QSet<QString> m_candidateKeys;
};

} // namespace wexla
