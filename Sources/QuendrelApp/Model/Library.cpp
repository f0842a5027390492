/*
 * Applies the user's marks and the update results to the rows of the inventory. `Library` answers
 * for a single row, while `OfferedUpdates` and then `MarkedRows` work out the answers for the
 * whole inventory as sets of row positions, so both must be built from the same library. Marks go
 * by product key and results by row id, which lets one mark cover several rows.
 * `carriedOverUpdates` brings the results from one inventory to the next.
 */
#include "QuendrelApp/Model/Library.h"

#include "Support/Collections.h"

namespace wexla {
namespace {

// A mark holds for one version only: a snooze of 2.1 no longer counts once 2.2 is offered. The
// first test matters because a missing version would otherwise equal a missing mark.
bool marks(const VersionMarks& versions, const QString& productKey, const std::optional<QString>& version)
{
    return version && lookUp(versions, productKey) == version;
}

bool isOffered(const UpdateInfo& update, bool hidePaidUpgrades)
{
    return update.status == UpdateStatus::updateAvailable && !(hidePaidUpgrades && update.isPaidUpgrade);
}

} // namespace

std::optional<NamedList> Library::namedList(const QString& id) const
{
    const NamedList* list = findFirst(namedLists, [&](const NamedList& each) { return each.id == id; });
    return list ? std::optional(*list) : std::nullopt;
}

bool Library::isHidden(const PluginRow& row) const
{
    return hiddenProducts.contains(row.productKey) || hiddenVendors.contains(row.vendorKey);
}

bool Library::isSnoozed(const PluginRow& row) const
{
    const auto update = updates.constFind(row.id);
    return update != updates.constEnd() && marks(snoozedUpdates, row.productKey, update->latestVersion);
}

bool Library::isManuallyUpToDate(const PluginRow& row) const
{
    return marks(manualUpToDate, row.productKey, row.plugin.version);
}

bool Library::hasPendingUpdate(const PluginRow& row) const
{
    const auto update = updates.constFind(row.id);
    return update != updates.constEnd() && isPending(*update, row);
}

bool Library::isPending(const UpdateInfo& update, const PluginRow& row) const
{
    // The snooze is compared with the offered version, the manual mark with the installed one.
    // With 1.0 installed and 1.2 offered, a snooze of 1.2 or a manual mark of 1.0 sets the update
    // aside. `MarkedRows` repeats this rule for all rows, so change both together.
    return isOffered(update, hidePaidUpgrades) && !marks(snoozedUpdates, row.productKey, update.latestVersion)
           && !isManuallyUpToDate(row);
}

OfferedUpdates::OfferedUpdates(const Library& library) : m_rows(library.inventory.index().none())
{
    for (const auto& [id, update] : library.updates.asKeyValueRange()) {
        // Most plug-ins have a result, and few of them an offer.
        if (!isOffered(update, library.hidePaidUpgrades))
            continue;
        // A result may belong to an id that the inventory does not have; it is skipped.
        if (const std::optional<int> position = library.inventory.index().position(id)) {
            m_rows.setBit(*position);
            m_offers.insert(*position,
                            {update.latestVersion, library.inventory.rows()[*position]->plugin.version});
        }
    }
}

MarkedRows::MarkedRows(const Library& library, const OfferedUpdates& offered)
{
    const RowIndex& index = library.inventory.index();
    RowSet hidden = index.ofVendors(library.hiddenVendors);
    for (const QString& key : library.hiddenProducts) {
        const QList<int> positions = index.positionsOfProduct(key);
        // The name comes from the product's first row. A hidden product that is not installed gets
        // no entry.
        if (!positions.isEmpty())
            m_hiddenProductNames.insert(key, library.inventory.rows()[positions.first()]->plugin.name);
        for (const int position : positions)
            hidden.setBit(position);
    }
    m_visible = ~hidden;
    m_pinned = index.ofProducts(library.pinned);

    // Each key is looked up once: in a large library each lookup is a read of memory that the
    // processor's cache does not hold.
    m_starred = index.none();
    // Counts products, not rows. A star counts if its product is not installed or has at least one
    // visible row: of three stars, one not installed, one partly hidden and one wholly hidden, two
    // count. The lambda also fills `m_starred`, hidden rows included, and needs `m_visible` to be
    // complete.
    m_starredCount = std::ranges::count_if(library.starred, [&](const QString& key) {
        const QList<int> positions = index.positionsOfProduct(key);
        for (const int position : positions)
            m_starred.setBit(position);
        return positions.isEmpty()
               || std::ranges::any_of(positions, [&](int each) { return m_visible[each]; });
    });

    // As `isPending` has it, but visiting the rows of each snooze and mark rather than looking each
    // offered row up in the marks, which are sorted by key and so slow to search.
    m_offeredUpdate = offered.rows();
    m_pendingUpdate = m_offeredUpdate;
    // `marked` chooses which version of the offer a mark is compared with. Only rows with an offer
    // are asked for one, so the bit is tested first.
    const auto setAside = [&](const VersionMarks& marks,
                              std::optional<QString> OfferedUpdates::Offer::*marked) {
        for (const auto& [productKey, version] : marks.asKeyValueRange()) {
            for (const int position : index.positionsOfProduct(productKey)) {
                if (m_offeredUpdate[position] && offered.offer(position).*marked == version)
                    m_pendingUpdate.clearBit(position);
            }
        }
    };
    setAside(library.snoozedUpdates, &OfferedUpdates::Offer::latestVersion);
    setAside(library.manualUpToDate, &OfferedUpdates::Offer::installedVersion);

    // As `namedList`, the first list of an id holds.
    for (const NamedList& list : library.namedLists) {
        // Tested before `operator[]` below, which would add the entry itself.
        if (m_lists.contains(list.id))
            continue;
        ListMembers& members = m_lists[list.id];
        members.rows = index.none();
        for (const QString& key : list.productKeys) {
            const QList<int> positions = index.positionsOfProduct(key);
            // Adds one for each installed product, however many rows it has: a product with three
            // rows and one not installed give a count of 1 and three bits.
            members.installedCount += !positions.isEmpty();
            for (const int position : positions)
                members.rows.setBit(position);
        }
    }
}

RowSet MarkedRows::ofList(const QString& listID) const
{
    const auto list = m_lists.constFind(listID);
    // An unknown list gives a set as long as the others, so it can be combined with them.
    return list != m_lists.constEnd() ? list->rows : RowSet(m_visible.size());
}

qsizetype MarkedRows::installedCount(const QString& listID) const
{
    return m_lists.value(listID).installedCount;
}

// Results of rows that have left are parked in `departed` with the plug-in they were found for.
// The caller has to pass the same map each time, or a bundle that is away for one scan and back in
// the next loses its result.
UpdateResults carriedOverUpdates(const Inventory& previous, const Inventory& current,
                                 const UpdateResults& updates, DepartedUpdates& departed)
{
    for (const PluginRowPtr& before : previous.rows()) {
        const auto update = lookUp(updates, before->id);
        if (update && !current.row(before->id))
            departed.insert(before->id, {before->plugin, *update});
    }
    UpdateResults carried;
    for (const PluginRowPtr& row : current.rows()) {
        const PluginRowPtr before = previous.row(row->id);
        if (before) {
            const auto update = lookUp(updates, row->id);
            // A plug-in that differs in any way, such as a new version, loses its result, which
            // was found for the old one.
            if (update && before->plugin == row->plugin)
                carried.insert(row->id, *update);
        } else if (departed.contains(row->id)) {
            // `take` removes the entry even if the plug-in has changed and the result is dropped,
            // so an outdated result is not tried again.
            const DepartedUpdate left = departed.take(row->id);
            if (left.plugin == row->plugin)
                carried.insert(row->id, left.update);
        }
    }
    return carried;
}

} // namespace wexla
