#pragma once

#include "PluginScanCore/Vault/VaultTransfer.h"
#include "QuendrelApp/Appearance/Controls/Sheet.h"

#include <functional>

namespace wexla {

// These sheets only collect what the user enters; `VaultTransferFlow` acts on it.

class VaultExportPassphraseSheet : public Sheet {
    Q_OBJECT

public:
    /// The sheet has closed by the time the action runs.
    VaultExportPassphraseSheet(QWidget* parent, const std::function<void(const QString&)>& onExport);
};

/// Stays open after a submission, so that a mistyped passphrase can be corrected.
class VaultImportPassphraseSheet : public Sheet {
    Q_OBJECT

public:
    explicit VaultImportPassphraseSheet(QWidget* parent);

    void setErrorText(const QString& text);
    /// While it is, the file is being read: the sheet says so and takes no other passphrase.
    void setBusy(bool isBusy);

Q_SIGNALS:
    void submitted(const QString& passphrase);

private:
    Label* m_error;
    QWidget* m_progress;
    Button* m_submit = nullptr;
    QLineEdit* m_passphrase;
};

class VaultImportConflictSheet : public Sheet {
    Q_OBJECT

public:
    using Apply = std::function<void(const VaultTransfer::ConflictResolutions&)>;

    /// The sheet has closed by the time the action runs. A choice that the user left alone has no entry.
    VaultImportConflictSheet(QWidget* parent, const VaultTransfer::ImportPlan& plan, const Apply& onApply);

private:
    QWidget* makeChoice(const VaultTransfer::ImportConflict& conflict);

    VaultTransfer::ConflictResolutions m_resolutions;
};

} // namespace wexla
