#include "QuendrelApp/Model/Library.h"

#include "Support/Collections.h"

namespace wexla {
namespace {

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

bool Library::isOfferedUpdate(const PluginRow& row) const
{
    const auto update = updates.constFind(row.id);
    return update != updates.constEnd() && isOffered(*update, hidePaidUpgrades);
}

bool Library::hasPendingUpdate(const PluginRow& row) const
{
    const auto update = updates.constFind(row.id);
    return update != updates.constEnd() && isPending(*update, row);
}

bool Library::isPending(const UpdateInfo& update, const PluginRow& row) const
{
    return isOffered(update, hidePaidUpgrades) && !marks(snoozedUpdates, row.productKey, update.latestVersion)
           && !isManuallyUpToDate(row);
}

} // namespace wexla
