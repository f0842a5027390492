/*
 * Starts the model up, tells observers of changes and holds the undo manager. Operations hand
 * their change flags to `announce`, which drops the caches those flags make stale and queues one
 * `changed` signal for the event loop. `markedRows` rebuilds a dropped cache when it is next read.
 */
#include "QuendrelApp/Model/ScanModel.h"

#include "WexlaLocalizationKit/Localized.h"

namespace wexla {

ScanModel::ScanModel(ModelServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_store({.keychainBackend = m_services.keychain}),
      m_trashUninstall({PluginOperationScope::standardDirectories(), m_services.trash->folders()},
                       m_services.trash, m_services.authorisedMove)
{
    adopt(m_store.loadResult());
    reloadUnused();
    loadDownloads();
    startUpdates();
}

ScanModel::~ScanModel()
{
    // Completions can still use this object, so the work has to end while the members exist.
    m_background.finish();
}

void ScanModel::observe(Changes changes, const QObject* context, std::function<void()> callback) const
{
    connect(this, &ScanModel::changed, context, [changes, callback = std::move(callback)](Changes made) {
        if (made & changes)
            callback();
    });
}

void ScanModel::announce(Changes changes)
{
    // The caches go now, not with the signal, so a getter read before the event loop runs already
    // sees the new state.
    if (changes & libraryListInputs)
        m_markedRows.reset();
    if (changes & Change::inventory)
        m_offeredUpdates.reset();
    // Only the first change since the last signal queues one. If stars and then pins change in one
    // event, the second call just adds its flag, and observers get both together. The exchange
    // empties the flags before emitting, so a change made by an observer queues a fresh signal.
    if (!m_pendingChanges) {
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT changed(std::exchange(m_pendingChanges, {})); }, Qt::QueuedConnection);
    }
    m_pendingChanges |= changes;
}

const MarkedRows& ScanModel::markedRows() const
{
    if (!m_markedRows) {
        // While the results are those that they were found from, the two share their data and compare at
        // once.
        if (!m_offeredUpdates || m_offeredUpdates->updates != m_library.updates
            || m_offeredUpdates->hidePaidUpgrades != m_library.hidePaidUpgrades) {
            m_offeredUpdates.emplace(m_library.updates, m_library.hidePaidUpgrades,
                                     OfferedUpdates(m_library));
        }
        m_markedRows.emplace(m_library, m_offeredUpdates->offered);
    }
    return *m_markedRows;
}

void ScanModel::setLastError(const std::optional<QString>& message)
{
    publish(m_lastError, message, Change::lastError);
}

void ScanModel::setUndoManager(UndoManager* manager)
{
    if (manager == m_undoManager)
        return;
    if (m_undoManager) {
        m_undoManager->disconnect(this);
        // A manager given up during a move would otherwise stay suspended, as later calls reach
        // only the new one.
        m_undoManager->setSuspended(false);
    }

    m_undoManager = manager;
    if (manager) {
        const auto announceUndo = [this] { announce(Change::undo); };
        connect(manager, &UndoManager::changed, this, announceUndo);
        // The weak pointer is then null and the menu titles fall back to the plain ones, so
        // observers must read them again.
        connect(manager, &QObject::destroyed, this, announceUndo);
        connect(manager, &UndoManager::performed, this, [this] { announce(Change::undone); });
    }
    // The new manager may arrive in the middle of a move.
    suspendUndoWhileMoving();
    announce(Change::undo);
}

void ScanModel::suspendUndoWhileMoving()
{
    if (m_undoManager)
        m_undoManager->setSuspended(isMovingPlugins());
}

QString ScanModel::undoMenuTitle() const
{
    return m_undoManager ? m_undoManager->undoMenuItemTitle() : localized("Undo");
}

QString ScanModel::redoMenuTitle() const
{
    return m_undoManager ? m_undoManager->redoMenuItemTitle() : localized("Redo");
}

RegisteredStep ScanModel::registerUndo(const QString& name, UndoManager::Step inverse)
{
    return m_undo.registerStep(name, m_undoManager, std::move(inverse));
}

} // namespace wexla
