#pragma once

#include "QuendrelApp/Appearance/Cells/RowList.h"
#include "QuendrelApp/Appearance/ScreenServices.h"

#include <QSet>
#include <QWidget>

class QAction;

namespace wexla {

class EmptyState;
class Label;
class ScanModel;
class SearchField;
class VaultTransferFlow;
struct VaultItem;

/// The user's private records. It starts locked, builds no row until the owner has authenticated, and
/// locks again when it is hidden; its sheets are its children and go with it.
class VaultView : public QWidget {
    Q_OBJECT

public:
    VaultView(ScanModel& model, const ScreenServices& services, QWidget* parent = nullptr);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* makeControlBar();
    QWidget* makeLockedState();
    void refresh();
    ListRow listRow(const VaultItem& item);

    void runUnlocked(const Action& action);
    void lock();

    void add();
    void showSecrets(const QString& id);
    void openDetail(const QString& id);
    void openEditor(const std::optional<VaultItem>& item);
    void confirmRemoval(const VaultItem& item);

    ScanModel& m_model;
    ScreenServices m_services;
    VaultTransferFlow* m_transfer;

    SearchField* m_search;
    QWidget* m_transferButton = nullptr;
    QAction* m_export = nullptr;
    /// While a transfer file is written or read.
    QWidget* m_transferProgress = nullptr;
    Label* m_transferNote = nullptr;
    EmptyState* m_emptyState;
    QWidget* m_lockedState;
    EmptyState* m_noMatches;
    RowList* m_list;

    /// Counts the changes to the items, so that a search need not measure their rows again.
    int m_itemsRevision = 0;
    bool m_isUnlocked = false;
    /// The ids of the items whose rows show their secrets.
    QSet<QString> m_visibleSecrets;
};

} // namespace wexla
