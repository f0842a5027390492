#pragma once

#include "PluginScanCore/Updates/UpdateReport.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Updates/UpdateRows.h"

namespace wexla {

/// Drafts an e-mail about one wrong update, for the user to copy or to send from their own mail program.
class UpdateReportSheet : public Sheet {
    Q_OBJECT

public:
    UpdateReportSheet(const UpdateRow& row, const ScreenServices& services, QWidget* parent);

private:
    QWidget* makeReasonPicker();
    void setReason(UpdateReportReason reason);
    void setDidCopy(bool didCopy);
    void openEmail();

    const UpdateReportRow m_row;
    const ScreenServices m_services;
    UpdateReportDraft m_draft;

    SelectableLabel* m_preview;
    Button* m_copy;
};

} // namespace wexla
