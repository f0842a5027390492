/*
 * Looks up the name to show for a vendor, in a given table or in one shared by the whole process,
 * which setNames() replaces as a whole.
 */
#include "QuendrelApp/Model/VendorDisplayStore.h"

#include "PluginScanCore/Inventory/VendorCatalog.h"
#include "Support/Collections.h"

namespace wexla {
namespace {

VendorNames& storedNames()
{
    static VendorNames names;
    return names;
}

} // namespace

QString displayName(const VendorNames& names, const std::optional<QString>& vendor)
{
    // The table is keyed by normalized vendor, so different spellings of one vendor find the same
    // name.
    const auto spelling = lookUp(names, VendorCatalog::normalize(vendor));
    return spelling ? *spelling : VendorCatalog::canonicalName(vendor);
}

QString VendorDisplayStore::name(const std::optional<QString>& vendor)
{
    return displayName(storedNames(), vendor);
}

void VendorDisplayStore::setNames(VendorNames names)
{
    storedNames() = std::move(names);
}

} // namespace wexla
