/*
 * Serves a flat list of rows under the columns of PluginColumns. cell() builds the content that
 * the table paints, and data() takes its text from the same cell, so what is read out follows what
 * is drawn.
 */
#include "QuendrelApp/Library/PluginTableModel.h"

#include "QuendrelApp/Appearance/Kit.h"

namespace wexla {

void PluginTableModel::setRows(PluginRows rows)
{
    // A reset makes the view drop its selection and current index, so the caller has to restore
    // them afterwards.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

Cell PluginTableModel::cell(const QModelIndex& index) const
{
    const PluginRow& row = *m_rows[index.row()];
    Cell content = PluginColumns::all()[index.column()].content(row);
    // Pins belong to products: every row with a pinned product key gets the symbol, and only in
    // the name column.
    if (index.column() != PluginColumns::nameColumn || !m_pinnedKeys.contains(row.productKey))
        return content;

    // Drawn as a symbol, as not every system has a font with the character.
    Cell pin = Cells::symbol("pin.fill", Tint::orange, textFont(TextRole::callout).pixelSize());
    pin.text = "📌";
    return Cells::row({std::move(pin), std::move(content)});
}

int PluginTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a table.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PluginTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(PluginColumns::all().size());
}

Qt::ItemFlags PluginTableModel::flags(const QModelIndex&) const
{
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QVariant PluginTableModel::data(const QModelIndex& index, int role) const
{
    const bool wantsText = role == Qt::DisplayRole || role == Qt::AccessibleTextRole;
    return wantsText && index.isValid() ? cell(index).accessibleText() : QVariant();
}

QVariant PluginTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    const ColumnSpec& column = PluginColumns::all()[section];
    // A column headed by a symbol gives its title as the tooltip instead of as display text, while
    // the accessible text has the title either way.
    switch (role) {
    case Qt::AccessibleTextRole:
        return localized(column.title);
    case Qt::DisplayRole:
        return column.headerSymbol ? QVariant() : localized(column.title);
    case Qt::ToolTipRole:
        return column.headerSymbol ? localized(column.title) : QVariant();
    default:
        return {};
    }
}

} // namespace wexla
