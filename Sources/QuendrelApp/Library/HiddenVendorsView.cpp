/*
 * Lists the hidden vendors and then the hidden products, with a button on each to show it again.
 * The button changes the model, the model reports the change, and showHidden() builds the whole
 * list afresh, so no row is ever removed by hand.
 */
#include "QuendrelApp/Library/HiddenVendorsView.h"

#include "Support/Text.h"

namespace wexla {

using namespace Layout;

namespace {

ListRow headerRow(const QString& id, const QString& title)
{
    return {.id = id,
            .content = [title] { return Cells::text(title, Styles::sectionTitle); },
            .kind = ListRow::Kind::header};
}

ListRow hiddenRow(const QString& id, const QString& name, const Action& unhide)
{
    // Captures copies, since the row list may call this long after the caller's name and action
    // are gone.
    const auto content = [name, unhide] {
        return Cells::row(
            {Cells::text(name, {TextRole::bodyMedium}), Cells::stretch(),
             Cells::button({.name = "show", .title = localized("Show"), .small = true}, unhide)});
    };
    return {.id = id, .content = content, .heightClass = 0};
}

} // namespace

HiddenVendorsView::HiddenVendorsView(ScanModel& model, const ScreenServices&, QWidget* parent)
    : QWidget(parent), m_model(model), m_list(new RowList("hiddenList", localized("Hidden"))),
      m_empty(new EmptyState({"eye.slash", localized("Nothing hidden"),
                              localized("Hide a plugin or all plugins from a vendor in the detail panel.")}))
{
    setObjectName("hiddenVendorsView");
    setLayout(stack({grow(m_list), grow(m_empty)}));
    model.observe(Change::hidden | Change::inventory, this, [this] { showHidden(); });
    showHidden();
}

void HiddenVendorsView::showHidden()
{
    std::vector<ListRow> rows;
    // A heading appears only if its group has entries, so an empty list of rows means that nothing
    // at all is hidden, which the visibility below relies on.
    if (!m_model.hiddenVendors().isEmpty())
        rows.push_back(headerRow("vendors", localized("Vendors")));
    // The order is that of the keys, not of the names shown.
    for (const QString& key : Text::sorted(m_model.hiddenVendors().values()))
        rows.push_back(vendorRow(key));

    if (!m_model.hiddenProducts().isEmpty())
        rows.push_back(headerRow("products", localized("Plugins")));
    for (const QString& key : Text::sorted(m_model.hiddenProducts().values()))
        rows.push_back(productRow(key));

    m_list->setVisible(!rows.empty());
    m_empty->setVisible(rows.empty());
    m_list->setRows(std::move(rows));
}

ListRow HiddenVendorsView::vendorRow(const QString& key)
{
    // The prefix keeps the ids apart: a vendor and a product that share the key "acme" become
    // "vendor:acme" and "product:acme", and neither can match the headings' "vendors" and
    // "products".
    return hiddenRow("vendor:" + key, m_model.canonicalVendorName(key),
                     [this, key] { m_model.unhideVendorKey(key, localized("Show")); });
}

ListRow HiddenVendorsView::productRow(const QString& key)
{
    return hiddenRow("product:" + key, m_model.hiddenProductName(key),
                     [this, key] { m_model.unhideProductKeys({key}, localized("Show")); });
}

} // namespace wexla
