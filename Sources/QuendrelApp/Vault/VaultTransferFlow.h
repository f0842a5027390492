#pragma once

#include "PluginScanCore/Vault/VaultTransfer.h"

#include <QObject>

class QWidget;

namespace wexla {

class FilePanels;
class ScanModel;
class VaultImportPassphraseSheet;

/// Leads the user through an export or an import: sheet, file panel, model, message. It keeps nothing
/// between the steps, so a passphrase or a plan lives no longer than the sheet that holds it.
class VaultTransferFlow : public QObject {
    Q_OBJECT

public:
    /// Belongs to the screen, on which it opens its sheets.
    VaultTransferFlow(ScanModel& model, FilePanels& panels, QWidget* screen);

    // The vault must be unlocked for these.
    void askForExportPassphrase();
    void pickImportFile();

private:
    void exportTransfer(const QString& passphrase);
    void attemptImport(VaultImportPassphraseSheet& sheet, const QString& source, const QString& passphrase);
    void importPlanned(const VaultTransfer::ImportPlan& plan);
    void applyImport(const VaultTransfer::ImportPlan& plan,
                     const VaultTransfer::ConflictResolutions& resolutions);
    void showMessage(const QString& message);
    void showError(const QString& message);

    ScanModel& m_model;
    FilePanels& m_panels;
    QWidget* m_screen;
};

} // namespace wexla
