#pragma once

#include "PluginScanCore/Vault/VaultItem.h"

#include <QWidget>

class QBoxLayout;

namespace wexla {

class FilePanels;
class Label;
class ScanModel;

/// The files attached to an item, as the model has them now. Adding and removing one is saved at once,
/// whatever becomes of the sheet.
class AttachmentsSection : public QWidget {
    Q_OBJECT

public:
    enum class Detail { namesOnly, sizesAndSaveAs };

    /// The sheet places the error line, where it cannot scroll out of sight.
    AttachmentsSection(VaultItem item, ScanModel& model, FilePanels& panels, Detail detail, Label* errorLine);

private:
    void refresh();
    QWidget* makeLine(const VaultAttachmentMeta& attachment);
    void addAttachment();
    void exportAttachment(const VaultAttachmentMeta& attachment);

    VaultItem m_item;
    ScanModel& m_model;
    FilePanels& m_panels;
    Detail m_detail;
    Label* m_errorLine;
    QBoxLayout* m_lines;
};

} // namespace wexla
