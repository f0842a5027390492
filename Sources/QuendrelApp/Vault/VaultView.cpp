#include "QuendrelApp/Vault/VaultView.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "QuendrelApp/Vault/VaultControls.h"
#include "QuendrelApp/Vault/VaultDetailView.h"
#include "QuendrelApp/Vault/VaultEditor.h"
#include "QuendrelApp/Vault/VaultRow.h"
#include "QuendrelApp/Vault/VaultRules.h"
#include "QuendrelApp/Vault/VaultTransferFlow.h"
#include "Support/Collections.h"

#include <QHideEvent>

namespace wexla {

using namespace Layout;

VaultView::VaultView(ScanModel& model, const ScreenServices& services, QWidget* parent)
    : QWidget(parent), m_model(model), m_services(services),
      m_transfer(new VaultTransferFlow(model, services.panels, this)),
      m_search(new SearchField(localized("Search vault"), "vaultSearch")),
      m_emptyState(new EmptyState(
          {"lock.rectangle", localized("No vault items"),
           localized(
               "Add a private license, account, or reference. Secret fields stay in the macOS Keychain.")})),
      m_lockedState(makeLockedState()),
      m_noMatches(new EmptyState({"magnifyingglass", localized("No matches")})),
      m_list(new RowList("vaultList", localized("Vault")))
{
    setObjectName("vaultView");
    setLayout(
        stack({makeControlBar(), grow(m_emptyState), grow(m_lockedState), grow(m_noMatches), grow(m_list),
               footnoteBar(localized(
                   "Everything stays on this Mac — stored in the macOS Keychain, never uploaded."))}));

    connect(m_search, &SearchField::textChanged, this, [this] {
        refresh();
        m_list->scrollToTop();
    });
    connect(m_list, &RowList::opened, this, &VaultView::openDetail);
    model.observe(Change::vault, this, [this] {
        ++m_itemsRevision;
        refresh();
    });
    refresh();
}

void VaultView::hideEvent(QHideEvent* event)
{
    // Minimising the window is not leaving the vault.
    if (!event->spontaneous())
        lock();
}

QWidget* VaultView::makeControlBar()
{
    auto* addItem =
        new Button({.name = "addVaultItem", .title = localized("Add"), .symbol = "plus"}, [this] { add(); });
    auto* transfer = new Button({.name = "transfer",
                                 .title = localized("Transfer file"),
                                 .symbol = "arrow.triangle.2.circlepath.circle"});
    m_export = addMenuItem(transfer->ensureMenu(),
                           {"exportTransfer", localized("Export transfer file…"), "square.and.arrow.up"},
                           [this] { runUnlocked([this] { m_transfer->askForExportPassphrase(); }); });
    addMenuItem(transfer->ensureMenu(),
                {"importTransfer", localized("Import transfer file…"), "square.and.arrow.down"},
                [this] { runUnlocked([this] { m_transfer->pickImportFile(); }); });
    m_transferButton = transfer;
    m_transferNote = new Label({}, Styles::caption, "transferNote");
    m_transferProgress =
        widget(row({new Spinner, m_transferNote}, {.spacing = Metrics::close}), "transferProgress");
    return controlBar({addItem, transfer, m_transferProgress, stretch, m_search});
}

QWidget* VaultView::makeLockedState()
{
    auto* unlock = new Button({.name = "unlock",
                               .title = localized("Unlock"),
                               .symbol = "lock.open",
                               .kind = ButtonKind::prominent},
                              [this] { runUnlocked([] {}); });
    return new EmptyState(
        {"lock.fill", localized("Vault locked"), localized("Unlock your vault to view its private items.")},
        unlock);
}

void VaultView::refresh()
{
    const bool hasItems = !m_model.vaultItems().empty();
    const std::vector<VaultItem> listed =
        m_isUnlocked ? matchingVaultItems(m_model.vaultItems(), m_search->text()) : std::vector<VaultItem>();

    const auto transferRun = m_model.vaultTransferRun();
    m_export->setEnabled(hasItems);
    m_transferButton->setEnabled(!transferRun);
    m_transferProgress->setVisible(transferRun.has_value());
    m_transferNote->setText(transferRun == ScanModel::VaultTransferRun::exporting ? localized("Exporting…")
                                                                                  : localized("Importing…"));
    m_emptyState->setVisible(!hasItems);
    m_lockedState->setVisible(hasItems && !m_isUnlocked);
    m_noMatches->setVisible(hasItems && m_isUnlocked && listed.empty());
    m_list->setVisible(!listed.empty());
    m_list->setRows(
        mapped<std::vector<ListRow>>(listed, [this](const VaultItem& item) { return listRow(item); }));
}

ListRow VaultView::listRow(const VaultItem& item)
{
    const VaultRow row{
        .item = item,
        .isVisible = m_visibleSecrets.contains(item.id),
        .clipboard = m_services.clipboard,
        .onShow = [this, id = item.id] { showSecrets(id); },
        .onEdit = [this, item] { openEditor(item); },
        .onRemove = [this, item] { confirmRemoval(item); },
    };
    return {.id = item.id,
            .content = [row] { return row.body(); },
            .revision = qHashMulti(0, m_itemsRevision, row.isVisible)};
}

void VaultView::runUnlocked(const Action& action)
{
    if (m_isUnlocked)
        return action();
    m_services.authentication.authenticate(localized("Authenticate to unlock your vault."), this,
                                           [this, action] {
                                               if (!isVisible())
                                                   return;
                                               m_isUnlocked = true;
                                               refresh();
                                               action();
                                           });
}

void VaultView::lock()
{
    m_isUnlocked = false;
    m_visibleSecrets.clear();
    for (Sheet* sheet : findChildren<Sheet*>())
        sheet->reject();
    refresh();
}

void VaultView::add()
{
    // An empty vault has nothing to protect, and stays locked once it has.
    if (m_model.vaultItems().empty())
        openEditor(std::nullopt);
    else
        runUnlocked([this] { openEditor(std::nullopt); });
}

void VaultView::showSecrets(const QString& id)
{
    m_visibleSecrets.insert(id);
    refresh();
}

void VaultView::openDetail(const QString& id)
{
    if (const VaultItem* item = m_model.vaultItem(id))
        (new VaultDetailView(this, *item, m_model, m_services, [this, item = *item] {
            openEditor(item);
        }))->open();
}

void VaultView::openEditor(const std::optional<VaultItem>& item)
{
    const auto save = [this, item](const VaultItem& edited) { return m_model.saveVaultItem(edited, item); };
    (new VaultEditor(this, item, m_model, m_services.panels, save))->open();
}

void VaultView::confirmRemoval(const VaultItem& item)
{
    confirm(this,
            {localized("Delete “%@” from the vault?", item.title),
             localized("Its secret is removed from the Keychain. This cannot be undone.")},
            localized("Delete"), ButtonKind::destructive, [this, item] { m_model.removeVaultItem(item); });
}

} // namespace wexla
