#pragma once

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Insights/InventoryInsights.h"

namespace wexla {

/// One key figure.
class KPICard : public Card {
public:
    KPICard(const QString& label, const QString& name);

    void setFigure(const QString& value, const std::optional<QString>& footnote = std::nullopt,
                   Tint tint = Tint::primary);

private:
    Label* m_value;
    Label* m_footnote;
};

/// Products with one button each. A row that stays keeps its widgets, so that neither the keyboard's
/// focus nor the scroll position jumps when another row comes or goes.
class ProductList : public QWidget {
public:
    using Product = InventoryInsights::Product;
    using MakeRow = std::function<QLayout*(const Product&)>;

    ProductList(const QString& name, MakeRow makeRow);

    /// Each row is named after its product key.
    void setProducts(const std::vector<Product>& products);

    /// From top to bottom.
    QWidgetList buttons() const;

private:
    struct Row {
        Product product;
        QWidget* widget;
    };

    QWidget* newRow(const Product& product) const;

    MakeRow m_makeRow;
    QBoxLayout* m_layout;
    std::vector<Row> m_rows;
};

} // namespace wexla
