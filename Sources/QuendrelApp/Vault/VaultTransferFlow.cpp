#include "QuendrelApp/Vault/VaultTransferFlow.h"

#include "PluginScanCore/ErrorPresentation.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "QuendrelApp/Vault/VaultRules.h"
#include "QuendrelApp/Vault/VaultTransferSheets.h"
#include "Support/Paths.h"

#include <QPointer>

namespace wexla {
namespace {

using VaultTransfer::ConflictResolutions;
using VaultTransfer::ImportPlan;

FileType transferFileType()
{
    return {localized("Transfer file"), {"wexlavault"}};
}

QString importFailure(const Error& error)
{
    return localized("Couldn't import the transfer file: %@", errorMessage(error));
}

} // namespace

VaultTransferFlow::VaultTransferFlow(ScanModel& model, FilePanels& panels, QWidget* screen)
    : QObject(screen), m_model(model), m_panels(panels), m_screen(screen)
{}

void VaultTransferFlow::askForExportPassphrase()
{
    const auto onExport = [this](const QString& passphrase) { exportTransfer(passphrase); };
    (new VaultExportPassphraseSheet(m_screen, onExport))->open();
}

void VaultTransferFlow::exportTransfer(const QString& passphrase)
{
    // The user may leave the vault while a panel is open, which ends the flow.
    const QPointer alive(this);
    const auto destination = m_panels.save({"vault-transfer.wexlavault", transferFileType()});
    if (!alive || !destination)
        return;

    try {
        m_model.exportVaultTransfer(*destination, passphrase);
        showMessage(localized("Exported %lld vault item(s) to %@.", std::ssize(m_model.vaultItems()),
                              Paths::lastComponent(*destination)));
    } catch (const Error& error) {
        showError(localized("Couldn't export the transfer file: %@", errorMessage(error)));
    }
}

void VaultTransferFlow::pickImportFile()
{
    const QPointer alive(this);
    const auto source = m_panels.open({.type = transferFileType()});
    if (!alive || !source)
        return;

    auto* sheet = new VaultImportPassphraseSheet(m_screen);
    connect(sheet, &VaultImportPassphraseSheet::submitted, this,
            [=, this](const QString& passphrase) { attemptImport(*sheet, *source, passphrase); });
    sheet->open();
}

void VaultTransferFlow::attemptImport(VaultImportPassphraseSheet& sheet, const QString& source,
                                      const QString& passphrase)
{
    ImportPlan plan;
    try {
        plan = m_model.planVaultImport(source, passphrase);
    } catch (const Error& error) {
        return sheet.setErrorText(importFailure(error));
    }
    sheet.accept();
    importPlanned(plan);
}

void VaultTransferFlow::importPlanned(const ImportPlan& plan)
{
    const auto apply = [this, plan](const ConflictResolutions& choices) { applyImport(plan, choices); };
    if (!plan.conflicts.empty())
        (new VaultImportConflictSheet(m_screen, plan, apply))->open();
    else if (plan.newItems.empty())
        showMessage(localized("The transfer file has no vault items."));
    else
        apply({});
}

void VaultTransferFlow::applyImport(const ImportPlan& plan, const ConflictResolutions& resolutions)
{
    try {
        m_model.applyVaultImport(plan, resolutions);
        showMessage(localized("Imported %lld vault item(s).", importedCount(plan, resolutions)));
    } catch (const Error& error) {
        showError(importFailure(error));
    }
}

void VaultTransferFlow::showMessage(const QString& message)
{
    showAlert(m_screen, {localized("Vault transfer"), message});
}

void VaultTransferFlow::showError(const QString& message)
{
    showAlert(m_screen, {localized("Transfer file error"), message});
}

} // namespace wexla
