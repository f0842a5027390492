#include "PluginScanCore/Inventory/VendorCatalog.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "Support/Collections.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"

namespace wexla {
namespace {

/// "fabfilter|pro-q 3" gives "Pro-q 3".
QString nameFromProductKey(const QString& key)
{
    const QStringList pieces = key.split(u'|', Qt::SkipEmptyParts);
    QStringList words = (pieces.isEmpty() ? key : pieces.last()).split(u' ', Qt::SkipEmptyParts);
    for (QString& word : words) {
        const QString initial = Text::prefix(word, 1);
        word.replace(0, initial.size(), Text::uppercased(initial));
    }
    return words.join(u' ');
}

bool isWaveShell(const Plugin& plugin)
{
    return Text::containsIgnoringCase(plugin.name, "waveshell")
           || Text::containsIgnoringCase(Paths::lastComponent(plugin.path), "waveshell");
}

InstalledItem installedItem(const Plugin& plugin)
{
    return {plugin.manufacturer.value_or(QString()), plugin.name, rawValue(plugin.format),
            plugin.bundleIdentifier};
}

} // namespace

struct ScanModel::ScanOutcome {
    Inventory inventory;
    CatalogHealth catalogHealth;
};

void ScanModel::scan()
{
    if (!m_isScanning)
        startScan();
}

/// A scan that is running may have passed the place to which a bundle has just returned.
void ScanModel::rescanAfterRestore()
{
    m_isScanSuperseded = m_isScanning;
    scan();
}

void ScanModel::startScan()
{
    publish(m_isScanning, true, Change::scanning);
    retireUpdateChecks();
    if (m_unusedMove) {
        m_isScanWaiting = true;
        return;
    }
    m_background.run(
        [scanPlugins = m_services.scanPlugins, digest = m_services.catalogSHA256] {
            return ScanOutcome{Inventory(scanPlugins().plugins),
                               CatalogRuntimeSnapshot::load(Date::now(), digest).health};
        },
        [this](const ScanOutcome& outcome) { endScan(outcome); });
}

void ScanModel::endScan(const ScanOutcome& outcome)
{
    // Publishing would wait for the lock of the Unused folder, whose records the move is changing.
    if (m_unusedMove)
        m_isScanWaiting = true;
    else if (std::exchange(m_isScanSuperseded, false))
        startScan();
    else
        publishScan(outcome);
}

void ScanModel::publishScan(const ScanOutcome& outcome)
{
    // Also for a manifest that has been mended, or changed by another instance, since it was read.
    reloadUnused();
    setInventory(outcome.inventory.without(vacatedPaths()));
    VendorDisplayStore::setNames(inventory().displayVendor());
    publish(m_catalogHealth, outcome.catalogHealth, Change::catalogHealth);
    m_hasCompletedScan = true;
    publish(m_isScanning, false, Change::scanning);
    if (std::exchange(m_isScanForUndo, false))
        announce(Change::undone);

    findInstallers([installed = plugins()] { return installed; });
    refreshUpdatesAfterScan();
}

/// Where a bundle was moved away and nothing has taken its place. A scan can still report one: it
/// may have started before the move, and the system's registry lags behind the disk.
QSet<QString> ScanModel::vacatedPaths() const
{
    auto paths = mapped<QSet<QString>>(m_unused, &QuarantineRecord::originalPath)
                 + mapped<QSet<QString>>(m_trashedUninstalls, &TrashRecord::originalPath);
    paths.removeIf([](const QString& path) { return Files::exists(path, Links::noFollow); });
    return paths;
}

void ScanModel::setInventory(Inventory replacement)
{
    const Inventory previous = std::exchange(m_library.inventory, std::move(replacement));
    m_inventoryRevision = QUuid::createUuid();
    announce(Change::inventory);
    retireUpdateChecks();

    publish(m_library.updates, carriedOverUpdates(previous, inventory(), updates(), m_departedUpdates),
            Change::updates);
    recomputeProductVerification();
    updateDockBadge();

    if (!m_isScanning)
        applyCacheOnlyUpdates();
}

void ScanModel::removeFromInventory(const QSet<QString>& paths)
{
    setInventory(inventory().without(paths));
}

std::optional<Plugin> ScanModel::plugin(const std::optional<QString>& id) const
{
    const PluginRowPtr found = id ? row(*id) : nullptr;
    return found ? std::optional(found->plugin) : std::nullopt;
}

QString ScanModel::canonicalVendorName(const QString& vendorKey) const
{
    // The Hidden screen asks this of every hidden vendor, so it must not visit the rows.
    const QList<int> positions = inventory().index().positionsOfVendor(vendorKey);
    return positions.isEmpty() ? vendorKey
                               : VendorCatalog::canonicalName(rows()[positions.first()]->plugin.manufacturer);
}

QString ScanModel::productName(const QString& productKey) const
{
    const PluginRowPtr installed = productKeyIndex().value(productKey);
    return installed ? installed->plugin.name : nameFromProductKey(productKey);
}

QString ScanModel::hiddenProductName(const QString& productKey) const
{
    const QHash<QString, QString>& names = markedRows().hiddenProductNames();
    const auto installed = names.constFind(productKey);
    return installed != names.constEnd() ? *installed : productName(productKey);
}

SessionCompare::Index ScanModel::sessionInventoryIndex() const
{
    return {mapped<std::vector<InstalledItem>>(plugins(), installedItem),
            std::ranges::any_of(plugins(), isWaveShell)};
}

void ScanModel::refresh(const Filter& filter, const QString& search, SortKey sortKey, bool ascending)
{
    publish(m_list,
            LibraryList::make(m_library, markedRows(), {filter, search, sortKey, ascending}, Date::now()),
            Change::libraryList);
}

qsizetype ScanModel::visibleCount(const Filter& filter) const
{
    return LibraryList::visibleCount(m_library, markedRows(), filter, Date::now());
}

} // namespace wexla
