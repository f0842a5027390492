/*
 * Builds a `ScanModel` on fakes and drives it as a user would. The model is created on first use
 * from `services`, which binds scans to `scanGate`; authorised moves pass the other gate. Actions
 * start work and then `settle` runs the event loop until the model is idle. `quit` drops the model
 * but keeps the fakes and files, so the next use starts a new one on the same data.
 */
#include "Helpers/Model/ModelHarness.h"

#include "PluginScanCore/Inventory/VendorCatalog.h"
#include "Support/Collections.h"
#include "Support/Crypto.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace wexla::test {
namespace {

QByteArray catalogDocument(const std::vector<Release>& releases)
{
    QMap<QString, QJsonArray> productsByVendor;
    for (const Release& release : releases) {
        // Vendors are grouped by normalized key: two releases by "Acme" give one vendor entry with
        // two products.
        productsByVendor[VendorCatalog::normalize(release.vendor)].append(
            QJsonObject{{"name", release.name}, {"version", release.version}});
    }

    const QString now = Date::now().iso8601();
    QJsonArray vendors;
    for (const auto& [key, products] : productsByVendor.asKeyValueRange())
        vendors.append(QJsonObject{{"key", key}, {"checkedAt", now}, {"products", products}});
    return QJsonDocument({{"schemaVersion", 1}, {"generatedAt", now}, {"vendors", vendors}}).toJson();
}

} // namespace

ModelHarness::ModelHarness()
{
    authorisedMove->whileAsking = [this] { authorisationGate.pass(); };
}

ModelHarness::~ModelHarness()
{
    quit();
    // The names are not part of this object, so they are cleared lest they reach the next test.
    VendorDisplayStore::setNames({});
}

ScanModel& ModelHarness::model()
{
    if (!m_model) {
        // Replaces the undo manager of an earlier model, so undo steps do not survive a restart.
        m_undoManager = std::make_unique<UndoManager>();
        m_model = std::make_unique<ScanModel>(services());
        m_model->setUndoManager(m_undoManager.get());
    }
    return *m_model;
}

ModelServices ModelHarness::services()
{
    // Refers to this harness, which must outlive whatever uses the services.
    const auto scanPlugins = [this] {
        ScanResult result = m_scanned ? ScanResult(*m_scanned) : PluginScanner::scanAll();
        // Comes after the read, so what a test changes on the disk while the scan is held is not
        // in its result.
        scanGate.pass();
        return result;
    };
    return {keychain, https, otherTrash ? otherTrash : trash, authorisedMove, scanPlugins, m_catalogSHA256};
}

void ModelHarness::publishCatalog(const std::vector<Release>& releases)
{
    const QByteArray document = catalogDocument(releases);
    https->serve(BuildSettings::catalogURL, document);
    // Must be taken over the very bytes served. The document holds the current time, so building
    // it again could give another hash.
    m_catalogSHA256 = Crypto::sha256Hex(document);
}

void ModelHarness::settle()
{
    const auto isSettled = [this] {
        // Delivers queued results first, as they may start more work.
        drainEvents();
        return model().isIdle();
    };
    if (!waitUntil(isSettled))
        throw Error("The model did not become idle.");
}

void ModelHarness::scan()
{
    model().scan();
    settle();
}

QSet<QString> ModelHarness::moveToUnused(const std::vector<Plugin>& plugins, const QString& name)
{
    QSet<QString> moved;
    // Lives until the model has settled, as `moved` does, so the callback finds both in place.
    const QObject caller;
    model().performMoveToUnused(plugins, name, &caller, [&](const QSet<QString>& ids) { moved = ids; });
    settle();
    return moved;
}

void ModelHarness::undo()
{
    model().undoManager()->undo();
    settle();
}

void ModelHarness::redo()
{
    model().undoManager()->redo();
    settle();
}

void ModelHarness::restart()
{
    quit();
    scan();
}

void ModelHarness::quit()
{
    // Opened first, so that no worker is left waiting at a gate while the model is destroyed.
    scanGate.open();
    authorisationGate.open();
    m_model.reset();
}

Plugin ModelHarness::plugin(const QString& name, std::optional<PluginFormat> format)
{
    const Plugin* found = findFirst(model().plugins(), [&](const Plugin& each) {
        // Without a format, each plug-in is compared with its own, so the first of that name is
        // taken.
        return each.name == name && each.format == format.value_or(each.format);
    });
    if (!found)
        throw Error("Not installed: " + name);
    return *found;
}

QStringList ModelHarness::namesOf(const PluginRows& rows)
{
    return mapped<QStringList>(rows, [](const PluginRowPtr& row) { return row->plugin.name; });
}

} // namespace wexla::test
