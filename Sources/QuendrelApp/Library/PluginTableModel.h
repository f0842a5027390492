/*
 * Declares a read-only table model whose rows are replaced as a whole and whose cells are built on
 * request.
 */
#pragma once

#include "QuendrelApp/Library/PluginColumns.h"

#include <QAbstractTableModel>

namespace wexla {

/// Plug-ins under `PluginColumns`, in the order in which they are given.
class PluginTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const PluginRows& rows() const { return m_rows; }
    void setRows(PluginRows rows);
    // Announces no change to the views, so the caller must repaint after it.
    void setPinnedKeys(const QSet<QString>& productKeys) { m_pinnedKeys = productKeys; }

    // The index must be valid and within the rows, as it is used for lookup unchecked.
    Cell cell(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    PluginRows m_rows;
    QSet<QString> m_pinnedKeys;
};

} // namespace wexla
