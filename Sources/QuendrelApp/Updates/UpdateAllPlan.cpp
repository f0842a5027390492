/*
 * Turns the pending updates into a plan of apps and pages to open, words the question about it and
 * carries it out. Rows are first reduced to one supplier per vendor, and each supplier then yields
 * an app or a page. Computing the plan opens nothing, so a caller can ask with message() before
 * passing the same plan to performUpdateAll().
 */
#include "QuendrelApp/Updates/UpdateAllPlan.h"

#include "PluginScanCore/Updates/VendorLinks.h"
#include "QuendrelApp/Model/VendorUpdater.h"
#include "QuendrelApp/Updates/UpdateRows.h"
#include "Support/Collation.h"
#include "Support/Collections.h"
#include "Support/Paths.h"
#include "Support/Text.h"

namespace wexla {
namespace {

/// A vendor to turn to. A product without one stands for itself, and is searched for by its name.
struct Supplier {
    std::optional<QString> vendor;
    QString product;
};

std::vector<Supplier> sortedSuppliers(const PluginRows& plugins)
{
    std::vector<Supplier> suppliers;
    QSet<QString> keys;
    for (const PluginRowPtr& row : plugins) {
        const bool hasVendor = !Text::trimmed(row->plugin.manufacturer.value_or("")).isEmpty();
        // The prefix keeps product keys apart from vendor keys in the one set. Ten products of one
        // vendor give one supplier; two different products without a vendor give two.
        const QString key = hasVendor ? row->vendorKey : "p:" + row->productKey;
        if (keys.contains(key))
            continue;
        keys.insert(key);
        suppliers.push_back(hasVendor ? Supplier{.vendor = row->plugin.manufacturer}
                                      : Supplier{.product = row->plugin.name});
    }
    // This order decides which pages survive the limit, because the plan keeps the first ones.
    sortByKey(
        suppliers, [](const Supplier& supplier) { return supplier.vendor.value_or(""); }, Collation::less);
    return suppliers;
}

} // namespace

QString UpdateAllPlan::message() const
{
    QStringList opened;
    if (!apps.isEmpty())
        opened << mapped<QStringList>(apps, Paths::stem).join(", ");
    if (!pages.isEmpty())
        opened << QString::number(pages.size()) + " download page" + (pages.size() == 1 ? "" : "s");

    QString text = "Open " + opened.join(" + ");
    if (skipped > 0)
        text += " - " + QString::number(skipped) + " more vendor(s) skipped - open them individually";
    return text + "?";
}

UpdateAllPlan computeUpdateAllPlan(const Library& library, const MarkedRows& marked,
                                   const Workspace& workspace)
{
    QStringList apps;
    QList<QUrl> pages;
    for (const Supplier& supplier : sortedSuppliers(pendingUpdates(library, marked))) {
        if (const auto app = VendorUpdater::updaterApp(workspace, supplier.vendor))
            apps << *app;
        else if (const QUrl page = VendorLinks::updateURL(supplier.vendor, supplier.product);
                 !pages.contains(page))
            pages << page;
    }
    // Several vendors can share one updater. Pages were already checked for repeats while they
    // were added.
    apps.removeDuplicates();

    // With 11 pages and a limit of 8, the first 8 are kept and skipped is 3. With 5 pages, all are
    // kept and skipped is 0.
    const qsizetype fitting = std::min(pages.size(), UpdateAllPlan::pageLimit);
    return {.apps = apps, .pages = pages.first(fitting), .skipped = pages.size() - fitting};
}

void performUpdateAll(const UpdateAllPlan& plan, Workspace& workspace)
{
    for (const QString& app : plan.apps)
        workspace.openApplication(app);
    for (const QUrl& page : plan.pages)
        workspace.open(page);
}

} // namespace wexla
