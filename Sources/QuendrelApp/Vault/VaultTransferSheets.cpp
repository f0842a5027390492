#include "QuendrelApp/Vault/VaultTransferSheets.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Vault/PassphraseStrengthMeter.h"
#include "Support/Text.h"

namespace wexla {
namespace {

using namespace Layout;
using VaultTransfer::ConflictResolution;

/// In the order of the segments.
constexpr std::array resolutionChoices{ConflictResolution::keepExisting, ConflictResolution::useIncoming,
                                       ConflictResolution::keepBoth};

constexpr int tallestConflictList = 260;

QLineEdit* passphraseField()
{
    return textField(localized("Passphrase"), "passphrase", QLineEdit::Password);
}

} // namespace

VaultExportPassphraseSheet::VaultExportPassphraseSheet(QWidget* parent,
                                                       const std::function<void(const QString&)>& onExport)
    : Sheet(parent, {localized("Export transfer file"), "square.and.arrow.up"}, 420)
{
    QLineEdit* const passphrase = passphraseField();
    QLineEdit* const confirmation =
        textField(localized("Confirm passphrase"), "confirmation", QLineEdit::Password);
    auto* meter = new PassphraseStrengthMeter;
    Label* const mismatch = errorLine("mismatch");
    mismatch->setText(localized("Passphrases don't match."));
    addContent(
        {new Label(
             localized(
                 "Protects every vault item (and its attachments) with a passphrase. Anyone importing this file on another Mac needs the exact same passphrase — write it down somewhere safe, it is never stored."),
             Styles::explanation),
         passphrase, meter, confirmation, mismatch});

    addCancelButton();
    Button* const submit = addButton(
        {.name = "export", .title = localized("Export…"), .kind = ButtonKind::prominent, .enabled = false},
        [=, this] {
            accept();
            onExport(passphrase->text());
        });

    const auto validate = [=] {
        const bool agree = Text::equal(passphrase->text(), confirmation->text());
        meter->setPassphrase(passphrase->text());
        mismatch->setVisible(!agree && !confirmation->text().isEmpty());
        submit->setEnabled(agree && !passphrase->text().isEmpty());
    };
    for (const QLineEdit* field : {passphrase, confirmation})
        connect(field, &QLineEdit::textChanged, this, validate);
    passphrase->setFocus();
}

VaultImportPassphraseSheet::VaultImportPassphraseSheet(QWidget* parent)
    : Sheet(parent, {localized("Import transfer file"), "square.and.arrow.down"}, 380),
      m_error(errorLine("importError")),
      m_progress(widget(row({new Spinner, new Label(localized("Importing…"), Styles::caption)},
                            {.spacing = Metrics::close}),
                        "importProgress")),
      m_passphrase(passphraseField())
{
    addContent({new Label(localized("Enter the passphrase this transfer file was exported with."),
                          Styles::explanation),
                m_passphrase, m_error});
    addFooter({m_progress});
    m_progress->hide();

    addCancelButton();
    m_submit = addButton(
        {.name = "import", .title = localized("Import"), .kind = ButtonKind::prominent, .enabled = false},
        [this] { Q_EMIT submitted(m_passphrase->text()); });

    connect(m_passphrase, &QLineEdit::textChanged, this, [this] { setBusy(false); });
    m_passphrase->setFocus();
}

void VaultImportPassphraseSheet::setBusy(bool isBusy)
{
    m_progress->setVisible(isBusy);
    m_passphrase->setReadOnly(isBusy);
    m_submit->setEnabled(!isBusy && !m_passphrase->text().isEmpty());
}

void VaultImportPassphraseSheet::setErrorText(const QString& text)
{
    m_error->setOptionalText(text);
}

VaultImportConflictSheet::VaultImportConflictSheet(QWidget* parent, const VaultTransfer::ImportPlan& plan,
                                                   const Apply& onApply)
    : Sheet(parent, {localized("Resolve conflicts"), "doc.on.doc", Tint::warn}, 440)
{
    addContent({new Label(
        localized(
            "%lld item(s) in the transfer file already exist in this vault. Choose what to do with each — nothing is overwritten automatically.",
            std::ssize(plan.conflicts)),
        Styles::explanation)});
    if (!plan.newItems.empty()) {
        addContent({new Label(localized("%lld other item(s) have no conflict and will be added as-is.",
                                        std::ssize(plan.newItems)),
                              Styles::note)});
    }

    QBoxLayout* const choices = column({}, {.spacing = Metrics::roomy});
    for (const VaultTransfer::ImportConflict& conflict : plan.conflicts)
        append(choices, {makeChoice(conflict), divider()});
    auto* page = new ScrollPage(choices, {});
    page->setMaximumHeight(tallestConflictList);
    addContent({page});

    addCancelButton();
    addButton({.name = "apply", .title = localized("Apply"), .kind = ButtonKind::prominent}, [=, this] {
        accept();
        onApply(m_resolutions);
    });
}

QWidget* VaultImportConflictSheet::makeChoice(const VaultTransfer::ImportConflict& conflict)
{
    auto* choice =
        new SegmentedControl(conflict.existing.title, {{"keepExisting", localized("Keep existing")},
                                                       {"useIncoming", localized("Use incoming")},
                                                       {"keepBoth", localized("Keep both")}});
    choice->setCurrentIndex(0);
    connect(choice, &SegmentedControl::chosen, this, [this, id = conflict.incoming.id](int index) {
        m_resolutions.insert(id, resolutionChoices.at(index));
    });
    return widget(column({new Label(conflict.existing.title, Styles::name), row({choice, stretch})},
                         {.spacing = Metrics::close}),
                  "conflict-" + conflict.incoming.id);
}

} // namespace wexla
