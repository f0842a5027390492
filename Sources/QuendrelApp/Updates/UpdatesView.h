#pragma once

#include "QuendrelApp/Appearance/Cells/RowList.h"
#include "QuendrelApp/Appearance/ScreenServices.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "QuendrelApp/Updates/UpdateRows.h"

#include <QWidget>

namespace wexla {

class UpdatesBars;
class UpdatesPlaceholder;

/// The products that have an update, as a list or as cards by vendor, and those the user set aside.
class UpdatesView : public QWidget {
    Q_OBJECT

public:
    UpdatesView(ScanModel& model, const ScreenServices& services, QWidget* parent = nullptr);

    /// The window's selected plug-in. A row is selected while that is the first of its product.
    void setSelectedID(const std::optional<QString>& pluginID);

Q_SIGNALS:
    void pluginSelected(const QString& pluginID);

private:
    void connectControls();
    void refresh();
    void showSelection();
    void setFormatFilter(std::optional<PluginFormat> format);
    void setShowSuppressed(bool show);

    std::vector<ListRow> productItems(const std::vector<UpdateRow>& rows, ListRow::Kind kind);
    std::vector<ListRow> gridContent(const std::vector<UpdateRow>& rows);
    std::vector<ListRow> suppressedSection(const std::vector<SuppressedRow>& items);

    const UpdateRow* findRow(const QString& id) const;
    void selectRow(const QString& id);
    void updateRowContextMenu(const QString& id, QPoint globalPosition);
    void snoozeRow(const UpdateRow& row);
    void markRow(const UpdateRow& row);
    void bringBack(const SuppressedRow& item);
    void report(const UpdateRow& row);
    void confirmUpdateAll();
    void showVerificationDetails();

    ScanModel& m_model;
    const ScreenServices m_services;

    std::vector<UpdateRow> m_rows;
    std::optional<QString> m_selectedID;
    std::optional<PluginFormat> m_formatFilter;
    bool m_showSuppressed = false;

    UpdatesBars* m_bars;
    RowList* m_list;
    UpdatesPlaceholder* m_placeholder;
};

} // namespace wexla
