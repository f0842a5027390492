#pragma once

#include "QuendrelApp/Model/Filter.h"
#include "QuendrelApp/Model/PluginRow.h"

#include <QBitArray>
#include <QHash>

namespace wexla {

/// Some of an inventory's rows: one bit for each position.
using RowSet = QBitArray;

/// Finds rows without visiting them. Those of a large library do not fit into the processor's cache,
/// and the sidebar asks a dozen questions about all of them whenever it is drawn.
class RowIndex {
public:
    RowIndex() = default;
    explicit RowIndex(const PluginRows& rows);

    std::optional<int> position(const QString& id) const;
    QList<int> positionsOfProduct(const QString& key) const { return m_positionsByProduct.value(key); }
    QList<int> positionsOfVendor(const QString& key) const { return m_positionsByVendor.value(key); }

    /// The vendor keys and the product keys are numbered from 0, in the order of the rows.
    int vendorNumber(int position) const { return m_vendorNumbers[position]; }
    qsizetype vendorCount() const { return m_positionsByVendor.size(); }
    int productNumber(int position) const { return m_productNumbers[position]; }
    qsizetype productCount() const { return m_positionsByProduct.size(); }

    /// The vendor's key, and the name of the vendor's rows where they all spell it alike.
    struct Vendor {
        QString key;
        std::optional<QString> sharedName;
    };
    /// Kept together, apart from the rows, so that a list of many vendors reads little memory.
    const Vendor& vendor(int number) const { return m_vendors[number]; }
    /// Sorting by it sorts by the row's vendor name, ignoring case, without comparing names.
    int vendorNameRank(int position) const { return m_vendorNameRanks[position]; }

    RowSet none() const { return RowSet(m_installDates.size()); }
    /// For the filters that depend on the plug-ins alone; no rows for any other.
    RowSet ofFixedFilter(const Filter& filter) const { return m_fixedSets.value(filter, none()); }
    RowSet installedBefore(Date date) const;
    /// By name or by the vendor as the bundle spells it, ignoring case. A blank search matches all.
    RowSet matching(const QString& search) const;

    template <class Keys>
    RowSet ofProducts(const Keys& keys) const
    {
        return setOf(m_positionsByProduct, keys);
    }

    template <class Keys>
    RowSet ofVendors(const Keys& keys) const
    {
        return setOf(m_positionsByVendor, keys);
    }

private:
    using PositionsByKey = QHash<QString, QList<int>>;

    template <class Keys>
    RowSet setOf(const PositionsByKey& positions, const Keys& keys) const
    {
        RowSet rows = none();
        for (const QString& key : keys) {
            for (const int position : positions.value(key))
                rows.setBit(position);
        }
        return rows;
    }

    QHash<QString, int> m_positionsByID;
    PositionsByKey m_positionsByProduct;
    PositionsByKey m_positionsByVendor;
    QHash<Filter, RowSet> m_fixedSets;

    // One entry for each position.
    std::vector<std::optional<Date>> m_installDates;
    /// Every row's search text, the row at a position beginning at its start.
    QString m_searchTexts;
    std::vector<qsizetype> m_searchTextStarts{0};
    std::vector<int> m_vendorNumbers;
    std::vector<Vendor> m_vendors;
    std::vector<int> m_productNumbers;
    std::vector<int> m_vendorNameRanks;
};

} // namespace wexla
