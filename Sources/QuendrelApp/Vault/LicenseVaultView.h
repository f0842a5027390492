#pragma once

#include "QuendrelApp/Appearance/Controls/ButtonSpec.h"
#include "QuendrelApp/Vault/OwnedLicense.h"

#include <QWidget>

namespace wexla {

class EmptyState;
class FilePanels;
class ILokImportBanner;
class Label;
class RowList;
struct ScreenServices;

/// The products for which the user owns iLok licences, and the import of the list that they come from.
class LicenseVaultView : public QWidget {
    Q_OBJECT

public:
    LicenseVaultView(ScanModel& model, const ScreenServices& services, QWidget* parent = nullptr);

    /// The window's selected plug-in; the row that stands for it is highlighted.
    void setSelectedID(const std::optional<QString>& pluginID);

    /// An import button for the window's toolbar, which goes when this screen does.
    QWidget* makeToolbarButton();

Q_SIGNALS:
    void pluginSelected(const QString& pluginID);
    void importingChanged(bool isImporting);

private:
    QWidget* makeImportButton(ButtonSpec spec);
    QWidget* makeProgress();
    void refresh();
    void showSelection();
    void choose(const QString& productKey);
    void importCSV();

    ScanModel& m_model;
    FilePanels& m_panels;
    std::vector<OwnedLicense> m_owned;
    std::optional<QString> m_selectedID;

    ILokImportBanner* m_banner;
    Label* m_count;
    QWidget* m_header;
    RowList* m_list;
    EmptyState* m_emptyState;
};

} // namespace wexla
