/*
 * Lists one vault item's attachments and lets the user add, export and remove them. Each change
 * goes straight to the model, and the lines are rebuilt when the model reports a vault change, not
 * by the actions themselves. Failures to add or export are written to an error line that the
 * caller supplies.
 */
#include "QuendrelApp/Vault/AttachmentsSection.h"

#include "PluginScanCore/ErrorPresentation.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "QuendrelApp/Vault/VaultControls.h"
#include "QuendrelApp/Vault/VaultRules.h"
#include "Support/Formatting.h"

#include <QPointer>

namespace wexla {

using namespace Layout;

// The model, the panels and the error line come from outside and are kept as references or a plain
// pointer, so they must stay alive for as long as this section uses them.
AttachmentsSection::AttachmentsSection(VaultItem item, ScanModel& model, FilePanels& panels, Detail detail,
                                       Label* errorLine)
    : m_item(std::move(item)), m_model(model), m_panels(panels), m_detail(detail), m_errorLine(errorLine),
      m_lines(column({}, {.spacing = Metrics::tight}))
{
    setObjectName("attachments");
    auto* add = new Button(inlineButton("addAttachment", localized("Add…"), "paperclip"),
                           [this] { addAttachment(); });
    setLayout(column({row({grow(new Label(localized("Attachments"), Styles::caption)), add}), m_lines},
                     {.spacing = Metrics::tight}));

    model.observe(Change::vault, this, [this] { refresh(); });
    refresh();
}

void AttachmentsSection::refresh()
{
    // The model's item is preferred, as m_item keeps the attachments it had at construction. That
    // copy is shown only while the model has no item with this ID.
    const VaultItem* const stored = m_model.vaultItem(m_item.id);
    const VaultItem& live = stored ? *stored : m_item;

    // All lines are rebuilt on each refresh, so no pointer to a line may be kept across one.
    clear(m_lines);
    if (live.attachmentRecoveryPending)
        append(m_lines, {new CellView(vaultRecoveryNotice(), "recoveryNotice")});
    if (live.attachments.empty())
        append(m_lines, {new Label(localized("No attachments"), Styles::faint)});
    for (const VaultAttachmentMeta& attachment : live.attachments)
        append(m_lines, {makeLine(attachment)});
}

QWidget* AttachmentsSection::makeLine(const VaultAttachmentMeta& attachment)
{
    QBoxLayout* const line =
        row({new CellView(Cells::symbol("doc")),
             grow(aligned(new SelectableLabel(attachment.filename, {TextRole::callout, Tint::primary, 3}),
                          Qt::AlignVCenter))});
    // The namesOnly variant leaves out the size and the export button, but still offers removal.
    if (m_detail == Detail::sizesAndSaveAs) {
        append(line, {new Label(Formatting::byteCount(attachment.sizeBytes), Styles::faint),
                      new Button(inlineButton("saveAttachment", localized("Save As…")),
                                 [this, attachment] { exportAttachment(attachment); })});
    }
    append(line, {new Button({.name = "removeAttachment",
                              .symbol = "trash",
                              .kind = ButtonKind::borderless,
                              .small = true,
                              .help = localized("Remove"),
                              .tint = Tint::fail},
                             [this, id = attachment.id] { m_model.removeVaultAttachment(m_item.id, id); })});
    // The widget's name comes from the file name, so two attachments with equal names share it.
    // Removing and exporting go by the attachment's ID and still tell them apart.
    return widget(line, "attachment-" + attachment.filename);
}

void AttachmentsSection::addAttachment()
{
    // The sheet goes if the vault locks while a panel is open.
    const QPointer alive(this);
    const auto source = m_panels.open({});
    // The pointer is tested first: once the section is destroyed, it reads null and no member may
    // be touched. An empty source means that no file was chosen, and an earlier error then stays
    // on show.
    if (!alive || !source)
        return;

    try {
        m_model.addVaultAttachment(m_item.id, *source);
        // A success clears the message left by an earlier failure, also one from exporting, since
        // both actions share the line.
        m_errorLine->setOptionalText(std::nullopt);
    } catch (const Error& error) {
        m_errorLine->setOptionalText(localized("Couldn't add the attachment: %@", errorMessage(error)));
    }
}

void AttachmentsSection::exportAttachment(const VaultAttachmentMeta& attachment)
{
    const QPointer alive(this);
    const auto destination = m_panels.save({proposedFileName(attachment)});
    if (!alive || !destination)
        return;

    try {
        m_model.exportVaultAttachment(m_item.id, attachment.id, *destination);
        m_errorLine->setOptionalText(std::nullopt);
    } catch (const Error& error) {
        m_errorLine->setOptionalText(localized("Couldn't save the attachment: %@", errorMessage(error)));
    }
}

} // namespace wexla
