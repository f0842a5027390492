/*
 * Provides the dashboard's figure card and its product lists. A card is built once and then
 * refilled through setFigure, while a list compares the new products with its current rows, moves
 * the matching widgets into the new order, builds the others and discards what is left over.
 */
#include "QuendrelApp/Insights/InsightsCards.h"

#include "Support/Collections.h"

namespace wexla {

using namespace Layout;

KPICard::KPICard(const QString& label, const QString& name)
    : Card(column({new Label(label, Styles::caption)}, {.spacing = Metrics::tight})),
      m_value(new Label({}, {TextRole::figure}, "value")),
      m_footnote(new Label({}, {TextRole::caption, Tint::tertiary, 2}, "footnote"))
{
    setObjectName(name);
    setAccessibleName(label);
    append(static_cast<QBoxLayout*>(layout()), {m_value, m_footnote, stretch});

    // The cards share their row equally, whatever they say.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void KPICard::setFigure(const QString& value, const std::optional<QString>& footnote, Tint tint)
{
    m_value->setText(value);
    m_value->setTint(tint);
    m_footnote->setOptionalText(footnote);
}

ProductList::ProductList(const QString& name, MakeRow makeRow)
    : m_makeRow(std::move(makeRow)), m_layout(column({}))
{
    setObjectName(name);
    setLayout(m_layout);
}

void ProductList::setProducts(const std::vector<Product>& products)
{
    std::vector<Row> former = std::exchange(m_rows, {});
    for (const Product& product : products) {
        // The whole product is compared, so a changed category or format label gives a new row.
        // Taking the widget leaves null behind, which marks the row as reused; the products must
        // therefore be distinct.
        const auto kept = std::ranges::find(former, product, &Row::product);
        QWidget* const row = kept == former.end() ? newRow(product) : std::exchange(kept->widget, nullptr);
        m_layout->removeWidget(row);
        m_layout->addWidget(row);
        m_rows.push_back({product, row});
    }

    for (const Row& gone : filtered(former, &Row::widget)) {
        // The click being handled may come from a button in this very row, so deletion waits for
        // the event loop; hiding takes the row out of view at once.
        gone.widget->hide();
        gone.widget->deleteLater();
    }
    setVisible(!products.empty());
}

QWidgetList ProductList::buttons() const
{
    return mapped<QWidgetList>(m_rows, [](const Row& row) { return row.widget->findChild<Button*>(); });
}

QWidget* ProductList::newRow(const Product& product) const
{
    return widget(column({divider(), m_makeRow(product)}), product.productKey);
}

} // namespace wexla
