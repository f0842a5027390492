#pragma once

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {

/// The vendors and products that the user hid, each of which can be shown again.
class HiddenVendorsView : public QWidget {
    Q_OBJECT

public:
    HiddenVendorsView(ScanModel& model, const ScreenServices& services, QWidget* parent = nullptr);

private:
    void showHidden();
    ListRow vendorRow(const QString& key);
    ListRow productRow(const QString& key);

    ScanModel& m_model;
    RowList* m_list;
    EmptyState* m_empty;
};

} // namespace wexla
