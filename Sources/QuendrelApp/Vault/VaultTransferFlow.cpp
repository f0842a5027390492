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

/// What the error that stopped a transfer says.
QString messageOf(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const Error& error) {
        return errorMessage(error);
    }
}

QString importFailure(std::exception_ptr failure)
{
    return localized("Couldn't import the transfer file: %@", messageOf(std::move(failure)));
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

    m_model.exportVaultTransfer(
        *destination, passphrase, this,
        [this, name = Paths::lastComponent(*destination)](std::exception_ptr failure) {
            if (failure)
                return showError(localized("Couldn't export the transfer file: %@", messageOf(failure)));
            showMessage(
                localized("Exported %lld vault item(s) to %@.", std::ssize(m_model.vaultItems()), name));
        });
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
    sheet.setBusy(true);
    m_model.planVaultImport(source, passphrase, &sheet,
                            [this, &sheet](const ImportPlan& plan, std::exception_ptr failure) {
                                // A sheet that the user closed meanwhile waits to be deleted.
                                if (!sheet.isVisible())
                                    return;
                                sheet.setBusy(false);
                                if (failure)
                                    return sheet.setErrorText(importFailure(failure));
                                sheet.accept();
                                importPlanned(plan);
                            });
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
    m_model.applyVaultImport(plan, resolutions, this,
                             [this, count = importedCount(plan, resolutions)](std::exception_ptr failure) {
                                 if (failure)
                                     return showError(importFailure(failure));
                                 showMessage(localized("Imported %lld vault item(s).", count));
                             });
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
