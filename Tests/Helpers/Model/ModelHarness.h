#pragma once

#include "Helpers/FakeHttpsClient.h"
#include "Helpers/FakeKeychain.h"
#include "Helpers/FakeTrash.h"
#include "Helpers/Model/Gate.h"
#include "Helpers/Plugins.h"
#include "Helpers/Testing.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla::test {

/// What the catalog says is the latest version of a product.
struct Release {
    QString name;
    QString version;
    QString vendor = "Acme";
};

/// A `ScanModel` over the scratch library, with real files and a fake keychain, network and Trash:
///
///     install({.name = "Big Verb"});
///     scan();
///     model().setStarred({plugin("Big Verb")}, true);
///     restart();
///
/// The undo steps of one event are one group, so `settle` between edits that are to be undone apart.
class ModelHarness {
public:
    ModelHarness();
    ModelHarness(const ModelHarness&) = delete;
    ModelHarness& operator=(const ModelHarness&) = delete;
    ~ModelHarness();

    const std::shared_ptr<FakeKeychain> keychain = std::make_shared<FakeKeychain>();
    const std::shared_ptr<FakeHttpsClient> https = std::make_shared<FakeHttpsClient>();
    const std::shared_ptr<FakeTrash> trash = std::make_shared<FakeTrash>();
    const std::shared_ptr<FakeAuthorisedMove> authorisedMove = std::make_shared<FakeAuthorisedMove>();
    /// If set before the model starts, the Trash that it moves to in place of `trash`.
    std::shared_ptr<Trash> otherTrash;
    /// Every scan passes it after reading the disk, that for the downloads too.
    Gate scanGate;
    /// Every authorised move passes it while "asking the user".
    Gate authorisationGate;

    /// Started on first use, with an undo manager attached, so set the scene before.
    ScanModel& model();
    /// For a second instance of the application.
    ModelServices services();
    /// The data as it is on the disk.
    PluginStore store() const { return PluginStore({.keychainBackend = keychain}); }

    /// From now on a scan finds these records and ignores the disk. Call it while no scan runs.
    void setScanned(std::vector<Plugin> plugins) { m_scanned = std::move(plugins); }
    /// Serves a catalog with these releases. Call it before the model starts.
    void publishCatalog(const std::vector<Release>& releases);

    /// Runs the event loop until the model is idle.
    void settle();
    // Each of these settles afterwards.
    void scan();
    /// Returns the ids that the move reports as it ends.
    QSet<QString> moveToUnused(const std::vector<Plugin>& plugins, const QString& name = "Move");
    void undo();
    void redo();
    /// Quits, starts again and scans.
    void restart();
    /// Whatever observes the model must be gone by now.
    void quit();

    /// The installed plug-in of that name; throws if there is none.
    Plugin plugin(const QString& name, std::optional<PluginFormat> format = std::nullopt);
    /// In the order of the inventory.
    QStringList installedNames() { return namesOf(model().rows()); }
    static QStringList namesOf(const PluginRows& rows);

private:
    std::optional<std::vector<Plugin>> m_scanned;
    QString m_catalogSHA256;
    std::unique_ptr<UndoManager> m_undoManager;
    std::unique_ptr<ScanModel> m_model;
};

class ModelTest : public testing::Test, public ModelHarness {};

} // namespace wexla::test
