/*
 * Finds a vendor's updater application, and opens it or else a web page. open() and actionLabel()
 * both ask updaterApp(), so the button's title and its action follow the same choice. Nothing is
 * cached: each call looks at the disk again.
 */
#include "QuendrelApp/Model/VendorUpdater.h"

#include "Platform/Locations.h"
#include "PluginScanCore/Inventory/VendorCatalog.h"
#include "PluginScanCore/Updates/VendorLinks.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla::VendorUpdater {

std::optional<QString> updaterApp(const Workspace& workspace, const std::optional<QString>& vendor)
{
    const VendorEntry* const entry = VendorCatalog::entry(vendor);
    if (!entry)
        return std::nullopt;

    for (const QString& identifier : entry->updaterBundleIDs) {
        // The system may still know an application that has been deleted, so the path must also
        // exist.
        if (const auto path = workspace.applicationPath(identifier); path && Files::exists(*path))
            return path;
    }
    // Tried only after all the identifiers, since these paths miss an application installed
    // elsewhere.
    for (const QString& usualPath : entry->updaterPaths) {
        if (const QString path = Locations::inSystem(usualPath); Files::exists(path))
            return path;
    }
    return std::nullopt;
}

void open(Workspace& workspace, const std::optional<QString>& vendor, const QString& product)
{
    // A vendor without a catalogue entry has no updater either, and so gets the page.
    if (const auto application = updaterApp(workspace, vendor))
        workspace.openApplication(*application);
    else
        workspace.open(VendorLinks::updateURL(vendor, product));
}

QString actionLabel(const Workspace& workspace, const std::optional<QString>& vendor)
{
    const auto application = updaterApp(workspace, vendor);
    return application ? localized("Open %@", Paths::stem(*application)) : localized("Open downloads page");
}

} // namespace wexla::VendorUpdater
