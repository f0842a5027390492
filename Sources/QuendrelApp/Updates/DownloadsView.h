#pragma once

#include "QuendrelApp/Appearance/Cells/RowList.h"
#include "QuendrelApp/Appearance/ScreenServices.h"
#include "QuendrelApp/Model/ScanModel.h"

#include <QWidget>

namespace wexla {

/// The installers in the user's scan folders and in the quarantine. Nothing here deletes a file.
class DownloadsView : public QWidget {
    Q_OBJECT

public:
    DownloadsView(ScanModel& model, const ScreenServices& services, QWidget* parent = nullptr);

private:
    QWidget* makeFoldersBar();
    void showFolders();
    void showInstallers();
    ListRow foundRow(const DownloadsItem& item);
    ListRow quarantinedRow(const DownloadsItem& item);

    void chooseFolder();
    void confirmMove(const DownloadsItem& item);

    ScanModel& m_model;
    const ScreenServices m_services;
    QStringList m_shownFolders;

    QLayout* m_folderChips;
    RowList* m_list;
    QWidget* m_emptyState;
};

} // namespace wexla
