#include "QuendrelApp/Insights/SessionTable.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "Support/Text.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace wexla {
namespace {

using Column = SessionRow::Column;
using SessionCompare::Status;

constexpr auto columnTitles = std::to_array({
    localizationKey("Plugin"),
    localizationKey("Vendor"),
    localizationKey("Instances"),
    localizationKey("Status"),
    localizationKey("Why"),
});

constexpr TextStyle reasonStyle{TextRole::caption, Tint::secondary, 2};
constexpr QMargins cellMargins{Metrics::close, Metrics::tight, Metrics::close, Metrics::tight};

struct ColumnWidths {
    int minimum;
    int ideal;
    int maximum;

    /// At least as wide as the content needs.
    ColumnWidths atLeast(int needed) const
    {
        return {std::max(minimum, needed), std::max(ideal, needed), std::max(maximum, needed)};
    }
};

constexpr ColumnWidths instancesWidths{60, 70, 90};
constexpr ColumnWidths statusWidths{90, 110, 130};

QString textOf(const SessionRow& row, Column column)
{
    switch (column) {
    case Column::plugin:
        return row.name;
    case Column::vendor:
        return Text::nonEmpty(row.vendor).value_or("—");
    case Column::instances:
        return QString::number(row.count);
    case Column::status:
        return localized(statusWord(row.verdict.status));
    case Column::why:
        break;
    }
    const QString reason = localized(row.verdict.reason);
    return row.verdict.detail ? reason + " — " + *row.verdict.detail : reason;
}

Cell statusBadge(Status status)
{
    return Cells::badge(localized(statusWord(status)), statusTint(status));
}

/// Of the count's and the badge's columns; the three texts share what they leave.
std::optional<ColumnWidths> widthsOf(Column column)
{
    if (column == Column::instances)
        return instancesWidths;
    if (column != Column::status)
        return std::nullopt;
    // A language whose badge needs more gets it, so that no badge is ever cut.
    int badge = 0;
    for (const Status each : allCases<Status>())
        badge = std::max(badge, statusBadge(each).padded(cellMargins).width);
    return statusWidths.atLeast(badge);
}

Cell cellOf(const SessionRow& row, Column column)
{
    switch (column) {
    case Column::plugin:
        return Cells::text(textOf(row, column), {TextRole::bodyMedium});
    case Column::vendor:
        return Cells::text(textOf(row, column), Styles::secondary);
    case Column::instances:
        return Cells::figures(textOf(row, column));
    case Column::status:
        return statusBadge(row.verdict.status);
    case Column::why:
        break;
    }
    return Cells::text(textOf(row, column), reasonStyle);
}

} // namespace

Tint statusTint(Status status)
{
    return status == Status::installed ? Tint::ok : status == Status::missing ? Tint::fail : Tint::warn;
}

class SessionTable::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const SessionRows& rows() const { return m_rows; }

    void setRows(SessionRows rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        m_sortOrder.sort(m_rows);
        endResetModel();
    }

    void sort(int column, Qt::SortOrder direction) override
    {
        m_sortOrder.prefer(Column(column), direction);
        setRows(m_rows);
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex&) const override { return int(columnTitles.size()); }

    QVariant headerData(int section, Qt::Orientation, int role) const override
    {
        return role == Qt::DisplayRole ? localized(columnTitles.at(section)) : QVariant();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const SessionRow& row = m_rows[index.row()];
        const auto column = Column(index.column());
        switch (role) {
        case Qt::DisplayRole:
            return textOf(row, column);
        case Qt::ToolTipRole:
            return plainToolTip(textOf(row, column));
        case Qt::AccessibleTextRole:
            return column == Column::status ? row.name + ": " + textOf(row, column) : textOf(row, column);
        default:
            return {};
        }
    }

private:
    SessionRows m_rows;
    SessionSortOrder m_sortOrder;
};

class SessionTable::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(SessionTable* table) : QStyledItemDelegate(table), m_table(table) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        const int lineHeight = textHeight({}, {reasonStyle.role}, 0);
        return QSize(0, reasonStyle.lines * lineHeight).grownBy(cellMargins);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_table->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, m_table);
        paintCell(*painter, option.rect - cellMargins,
                  cellOf(m_table->rows()[index.row()], Column(index.column())));
    }

private:
    SessionTable* m_table;
};

SessionTable::SessionTable() : m_model(new Model(this))
{
    setObjectName("sessionTable");
    setAccessibleName(localized("Session Check"));
    setModel(m_model);
    setItemDelegate(new Delegate(this));
    setFrameShape(NoFrame);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setAllColumnsShowFocus(true);
    setVerticalScrollMode(ScrollPerPixel);

    header()->setSectionsMovable(false);
    header()->setSortIndicator(int(Column::status), Qt::AscendingOrder);
    setSortingEnabled(true);
    connect(header(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (const auto widths = widthsOf(Column(column)))
            setColumnWidth(column, std::clamp(width, widths->minimum, widths->maximum));
    });
}

void SessionTable::setRows(SessionRows rows)
{
    m_model->setRows(std::move(rows));
}

const SessionRows& SessionTable::rows() const
{
    return m_model->rows();
}

void SessionTable::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        fitColumns();
}

/// The count and the badge get their own widths, and the three texts share the rest.
void SessionTable::fitColumns()
{
    const int instances = widthsOf(Column::instances)->ideal;
    const int status = widthsOf(Column::status)->ideal;
    const int rest = viewport()->width() - instances - status;
    setColumnWidth(int(Column::plugin), rest * 32 / 100);
    setColumnWidth(int(Column::vendor), rest * 23 / 100);
    setColumnWidth(int(Column::instances), instances);
    setColumnWidth(int(Column::status), status);
}

} // namespace wexla
